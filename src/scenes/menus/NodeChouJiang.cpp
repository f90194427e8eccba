/*
 * Runs a prize wheel whose result is settled before it moves. A spin pays, draws an index into
 * kPrizes, keeps that prize and saves, and only then starts the animation, which passes through
 * getJiangPin1 and getJiangPin2 to the claim button. prizeType holds the index all this time and
 * doubles as the lock that blocks a second spin and the back key. The claim clears it, celebrates
 * a new hero and brings the gold shown up to date.
 */
#include "scenes/menus/NodeChouJiang.h"

#include "CellManager/CellMessageBox.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "platform/SysFunc.h"
#include "scenes/CellSceneMain.h"
#include "scenes/menus/UpgradeItem.h"
#include "store/NodeNoMoneyHint.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

using namespace vela2d;

namespace {

constexpr int kSpinPrice = 100;

// A prize that names no hero carries the default one, so its gold is paid only because keepPrize
// finds that hero owned.
struct Prize {
    int freeChance; ///< In thousandths.
    int paidChance;
    int gold;
    GameData::HeroType hero = GameData::VazoDo; ///< Won in place of the gold, unless already owned.
};
// Each column of chances must add up to this. If one fell short, a high draw would match no prize
// and the index would run past the table, making the later at() throw.
constexpr int kAllChances = 1000;
/// Clockwise around the wheel.
constexpr std::array<Prize, 10> kPrizes{{
    {150, 50, 20},
    {400, 50, 5},
    {10, 20, 300},
    {30, 50, 150},
    {100, 200, 40},
    {80, 520, 80},
    {5, 10, 800, GameData::DaSheng},
    {20, 40, 200},
    {200, 50, 10},
    {5, 10, 500, GameData::ZhuZhuXia},
}};

// From the first prize, the wheel whirls and then coasts for eight turns in all, less the way to the prize won.
constexpr float kSlotDegrees = 360.f / kPrizes.size();
// Together with the coast this makes 2340 + 540 = 2880 degrees, which is eight full turns.
// Changing either without keeping whole turns would stop the wheel on the wrong prize.
constexpr float kWhirlDegrees = 2340;
constexpr float kWhirlSeconds = 1.5f;
constexpr float kCoastDegrees = 540;
constexpr float kCoastSeconds = 3.5f;

constexpr Vec2 kShineStart{480, 380};
constexpr Vec2 kShineEnd{703, 430};
constexpr Vec2 kPrizeStart{482, 398};
constexpr Vec2 kPrizeEnd{705, 448};
constexpr Vec2 kLift{10, 20};
constexpr float kLiftSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kScaleOnWheel = 0.8f;
constexpr float kShineTurnSeconds = 3;
constexpr int kClaimButtonZ = 10;

/// Puts the prize into the record, unsaved and unseen. Answers the hero, when the prize is one who was not owned.
const UpgradeItem* keepPrize(const Prize& prize)
{
    // An owned hero is replaced by the gold of the same entry, so a second win of the hero in slot
    // 6 pays 800.
    if (UpgradeItem::isOwned(prize.hero)) {
        GameData::getInstance()->addMoneyQuietly(prize.gold);
        return nullptr;
    }
    const UpgradeItem* hero = UpgradeItem::ofHero(prize.hero);
    hero->raise(1);
    return hero;
}

} // namespace

bool NodeChouJiang::init()
{
    if (!loadLayout("ChouJiang/MainScene.csb"))
        return false;
    flight = root->addNew<Node>();
    // This must come before setNode, which picks the free or the priced label from the flag set
    // here.
    isFirstToday();
    setNode();
    setBtnCallback();
    setGoldText();
    return true;
}

void NodeChouJiang::isFirstToday()
{
    auto& data = *GameData::getInstance();
    const auto today = quxanta::SysFunc::now();
    // An unknown date leaves the flag as it was; chouJiang asks for the date again before it lets
    // a free spin go ahead.
    if (today && today->day != data.playerRecord.lastFreeSpinDay)
        data.freeLotteryToday = true;
}

int NodeChouJiang::getJiangPinType(bool isFree)
{
    // Takes each chance off the draw until it falls below zero. A paid draw of 130 goes to 80, 30,
    // 10 and then -40, so it wins index 3, which is 150 gold. A free draw of 149 still wins the
    // first prize, and 150 wins the second.
    int draw = randomBelow(kAllChances);
    const auto won = std::ranges::find_if(kPrizes, [&](const Prize& prize) {
        draw -= isFree ? prize.freeChance : prize.paidChance;
        return draw < 0;
    });
    return static_cast<int>(won - kPrizes.begin());
}

void NodeChouJiang::setNode()
{
    const bool isFree = GameData::getInstance()->freeLotteryToday;
    showNode(root, "word_mianfei", isFree); // "free"
    showNode(root, "jindou", !isFree);      // "gold beans"
}

void NodeChouJiang::setGoldText()
{
    writeText(root, "ZhuanPan_TextGold", std::to_string(GameData::getInstance()->playerRecord.gold));
    CellSceneMain::getInstance()->setGoldText();
}

void NodeChouJiang::setBtnCallback()
{
    onBackKey([this] { keyBackClicked(); });
    onEnterKey(find("btn_choujiang"), [this] { chouJiang(); });
    onEnterKey(find("btn_LingQu"), [this] { getJiangPin3(); }); // "claim"
}

void NodeChouJiang::keyBackClicked()
{
    if (!prizeType)
        close();
}

void NodeChouJiang::chouJiang()
{
    Node* wheel = find("rotarytable");
    // From the spin until the claim a prize is pending, and further presses of enter do nothing.
    if (prizeType || !wheel)
        return;

    auto& data = *GameData::getInstance();
    const auto today = quxanta::SysFunc::now();
    if (data.freeLotteryToday && !today)
        return withdrawFreeSpin();
    // Copied because payForSpin clears the flag, while the draw after it still needs to know which
    // column of chances applies.
    const bool isFree = data.freeLotteryToday;
    if (!isFree && !data.isMoneyEnough(kSpinPrice)) {
        NodeNoMoneyHint::create();
        return;
    }
    payForSpin(isFree ? std::optional(today->day) : std::nullopt);
    prizeType = getJiangPinType(isFree);
    // Remembered until the claim, because by then the record already counts the hero and could not
    // tell that he is new.
    heroWon = keepPrize(kPrizes.at(*prizeType));
    GameData::saveDataForServer(); // the spin is one change of the record: what it cost and what it won
    turnWheel(*wheel);
}

/// Uses up the free spin of that day, or takes the price and shows what is left; the spin's save is still to come.
void NodeChouJiang::payForSpin(std::optional<int> freeDay)
{
    auto& data = *GameData::getInstance();
    if (freeDay) {
        data.freeLotteryToday = false;
        data.playerRecord.lastFreeSpinDay = *freeDay;
        return;
    }
    data.addMoneyQuietly(-kSpinPrice);
    // Shown before the prize is kept, so the figure drops by the price alone and does not give the
    // result away. With 500 gold and a prize of 40, the player sees 400 while 440 is saved, and
    // sees 440 after the claim.
    setGoldText();
}

void NodeChouJiang::withdrawFreeSpin()
{
    // This press charges nothing. With the flag off, the next one goes down the paid branch.
    GameData::getInstance()->freeLotteryToday = false;
    setNode();
    quxanta::CellMessageBox::tell("系统提示", "无法确定今天的日期，免费抽奖请稍后再来");
}

void NodeChouJiang::turnWheel(Node& wheel)
{
    AudioEngine::getInstance()->playEffect("bgm/Eff_Wheel.mp3");
    // Set outright, not added to, since the last spin left the wheel on its own prize and the sums
    // below start from the first slot.
    wheel.setRotation(-kSlotDegrees);
    // Each slot further on shortens the whirl by 36 degrees. For index 3 it is 2340 - 108 = 2232,
    // so the wheel rests at -36 + 2232 + 540 = 2736, which is 108 degrees short of where index 0
    // would stop.
    wheel.runAction(act::sequence({act::rotateBy(kWhirlSeconds, kWhirlDegrees - kSlotDegrees * *prizeType),
                                   act::eased(Ease::ExpoOut, act::rotateBy(kCoastSeconds, kCoastDegrees)),
                                   act::call([this] { getJiangPin1(); })}));
}

void NodeChouJiang::getJiangPin1()
{
    AudioEngine::getInstance()->playEffect("bgm/Eff_Prize.mp3");
    // The shine turns without end, until the claim empties the flight node.
    fly("ChouJiang/shine.png", kShineStart, kShineEnd)->runAction(act::forever(act::rotateBy(kShineTurnSeconds, 360)));

    // The pictures are numbered by position in kPrizes, so reordering the table needs the files
    // renamed and the wheel redrawn.
    Sprite* prize = fly(fmt::format("ChouJiang/jiangPin{}.png", *prizeType), kPrizeStart, kPrizeEnd);
    prize->setScale(kScaleOnWheel);
    prize->setOpacity(0);
    prize->runAction(act::spawn({act::fadeIn(kLiftSeconds + kFlightSeconds), act::scaleTo(kLiftSeconds, 1)}));
    // The same 1.5 seconds that the lift and the flight take, so the claim button appears as the
    // prize arrives.
    after(kLiftSeconds + kFlightSeconds, [this] { getJiangPin2(); });
}

Sprite* NodeChouJiang::fly(const std::string& image, Vec2 from, Vec2 to)
{
    auto* sprite = flight->addNew<Sprite>();
    sprite->setTexture(image);
    sprite->setPosition(from);
    sprite->runAction(act::sequence({act::moveBy(kLiftSeconds, kLift), act::moveTo(kFlightSeconds, to)}));
    return sprite;
}

void NodeChouJiang::getJiangPin2()
{
    showNode(root, "btn_choujiang", false);
    if (Node* claim = find("btn_LingQu")) {
        claim->setVisible(true);
        claim->setLocalZOrder(kClaimButtonZ);
        offerFocus(claim);
    }
}

void NodeChouJiang::getJiangPin3()
{
    // Reads and clears the pending prize in one step. A repeated press on the claim button finds
    // nothing and leaves, while the wheel and the back key are free again.
    if (!std::exchange(prizeType, std::nullopt))
        return;

    flight->removeAllChildren();
    showNode(root, "btn_LingQu", false);
    showNode(root, "btn_choujiang");
    // If the free spin has just been used, the button now has to show the price.
    setNode();

    if (const UpgradeItem* hero = std::exchange(heroWon, nullptr))
        hero->celebrate();
    setGoldText();
    offerFocus(find("btn_choujiang"));
}
