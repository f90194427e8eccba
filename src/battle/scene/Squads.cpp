// The keys of the battle, and how the player builds, sends and pays for squads with them.

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/display/Stagecraft.h"
#include "battle/parts/WormBody.h"
#include "battle/scene/Controls.h"
#include "battle/worms/WormLayer.h"
#include "store/NodeNoMoneyHint.h"

#include <fmt/format.h>

using namespace vela2d;
using Part = Worm::_WormBody;

namespace {

/// Where the squad under construction is centred, in the interface.
constexpr Vec2 kWorkbench{480, 120};
constexpr Vec2 kPartTextPosition{480, 200};
constexpr float kRebuiltSquadFadeSeconds = 12.5f; ///< How long a rebuilt squad takes to fade in.

} // namespace

// Binds the battle keys to their handlers through one wrapper that ignores every press while the
// scene is paused. In the tutorial this is called only at the last step, so the keys do nothing of
// their own before that.
void CellSceneGame::setBtnCallback()
{
    const std::pair<Tv::_NodeCallBackType, void (CellSceneGame::*)()> keys[] = {
        {Tv::NodeCallBack_Enter, &CellSceneGame::keyEnterClicked},
        {Tv::NodeCallBack_Back, &CellSceneGame::keyBackClicked},
        {Tv::NodeCallBack_Menu, &CellSceneGame::keyMenuClicked},
        {Tv::NodeCallBack_Up, &CellSceneGame::keyUpClicked},
        {Tv::NodeCallBack_Down, &CellSceneGame::keyDownClicked},
        {Tv::NodeCallBack_Left, &CellSceneGame::keyLeftClicked},
        {Tv::NodeCallBack_Right, &CellSceneGame::keyRightClicked},
    };
    // The member pointer is copied into the closure, because the table is gone when this function
    // returns.
    for (const auto& key : keys)
        onKey(battleRoot.get(), "btnZhanWei", key.first, [this, clicked = key.second] {
            if (!paused)
                (this->*clicked)();
        });
    takesOrders = true;
}

void CellSceneGame::keyUpClicked()
{
    // The gun has no level test and no purchase, unlike the three parts that go through
    // addOrOffer.
    creationWorm(Part::Gun);
}

void CellSceneGame::keyDownClicked()
{
    addOrOffer(Part::Armor, playerRecord().armorLevel, GameData::kArmorPrice);
}

void CellSceneGame::keyLeftClicked()
{
    addOrOffer(Part::Grenade, playerRecord().grenadeLevel, GameData::kGrenadePrice);
}

void CellSceneGame::keyRightClicked()
{
    addOrOffer(Part::Rocket, playerRecord().rocketLevel, GameData::kRocketPrice);
}

// Enter depends on the workbench: empty, it rebuilds the last squad; with a squad that costs more
// than the leaves in store, it only gives a hint; otherwise it sends the squad out.
void CellSceneGame::keyEnterClicked()
{
    if (!pendingSquad)
        fastCreatWorm();
    else if (leaves < pendingSquad->needLeaf)
        noLeafHint();
    else
        dispatchCreationWorm();
}

// The level is a reference into the player's record, because buyZhuangBei raises it there.
void CellSceneGame::addOrOffer(Part code, int& level, int price)
{
    if (level > 0)
        creationWorm(code);
    else
        buyZhuangBei(price, level);
}

void CellSceneGame::creationWorm(Part code)
{
    playSound(code == Part::Armor ? "bgm/Eff_HuJia.mp3" : "bgm/Eff_WuQi.mp3");
    if (!pendingSquad) {
        beginSquad();
        // The first part of a hand-made squad starts a new recipe. fastCreatWorm calls beginSquad
        // directly and so keeps the old one for replaying.
        lastSquadParts.clear();
    }
    // A refused part is neither recorded nor announced, so lastSquadParts holds only parts that
    // the squad accepted.
    if (!addToSquad(code))
        return;
    lastSquadParts.push_back(code);

    // What the part brings: life, damage to one target or damage to many.
    const WormBody& part = *pendingSquad->bodies.back();
    const Node* caption = hud(code == Part::Armor ? "Text_shengming"
                              : code == Part::Gun ? "Text_dantishanghai"
                                                  : "Text_quntishanghai");
    // The cast drops the fraction, so a value of 12.7 shows as +12. Without a caption the number
    // stands alone.
    floatText(fmt::format("+{} {}", static_cast<int>(code == Part::Armor ? part.life : part.attackValue),
                          caption && caption->displayedText() ? *caption->displayedText() : ""),
              kGreen, kPartTextPosition);
}

void CellSceneGame::beginSquad()
{
    pendingSquad = battleRoot->addNew<Worm>(Worm::_WormType::Player, *this);
}

bool CellSceneGame::addToSquad(Part code)
{
    const bool added = pendingSquad->setPlayerBody(code);
    // A player's squad extends to the left of its own position, so it is moved right by half its
    // width. At a width of 100 it stands at x 530 and covers 430 to 530. This is redone for each
    // part because the width may have changed.
    pendingSquad->setPosition(kWorkbench + Vec2{pendingSquad->bodyWidth / 2, 0});
    return added;
}

void CellSceneGame::fastCreatWorm()
{
    if (lastSquadParts.empty())
        return;
    beginSquad();
    // The replay stops at the first part refused. The half-built squad is then taken off the
    // interface, so it is all or nothing.
    if (!std::ranges::all_of(lastSquadParts, [this](Part code) { return addToSquad(code); })) {
        pendingSquad->removeFromParent();
        clearWorkbench();
        return;
    }
    pendingSquad->appear(kRebuiltSquadFadeSeconds);
}

void CellSceneGame::clearWorkbench()
{
    // This only forgets the squad and does not remove its node. The caller must remove it, or hold
    // its own pointer as dispatchCreationWorm does.
    pendingSquad = nullptr;
    needLeaf = 0;
    seNeedLeafText();
}

// Leaves are not compared with the cost here; keyEnterClicked does that beforehand. A squad that
// costs nothing is not sent and stays on the workbench.
void CellSceneGame::dispatchCreationWorm()
{
    Worm* squad = pendingSquad;
    if (!squad || squad->needLeaf == 0)
        return;
    clearWorkbench();
    leaves -= squad->needLeaf;
    reduceLeafHint(squad->needLeaf);
    setLeafText();
    // The squad joins its layer before wormStartAttack, which then adds up its figures and moves
    // it from the workbench to the lane.
    playerWormLayer->addChild(squad->shared_from_this());
    squad->wormStartAttack();
}

void CellSceneGame::buyZhuangBei(int price, int& level)
{
    Node* box = openPopup("ZhanDouJieMian/TanChuang/GouMai/GouMai.csb", screenCentre());
    // The popup holds one picture for each price, named by it: a price of 300 shows gamebuy_300.
    showNode(box, fmt::format("gamebuy_{}", price));
    onKey(box, "gamebuy_ok", Tv::NodeCallBack_Back, [=, this] { closePopup(box); });
    // The level is captured by reference and raised when the key is pressed, so it must outlive
    // the popup. If the money falls short, the popup stays open and nothing changes.
    onKey(box, "gamebuy_ok", Tv::NodeCallBack_Enter, [=, this, &level] {
        if (!canAfford(price))
            return;
        ++level;
        gameData().minusMoney(price);
        setPartType();
        closePopup(box);
    });
}

bool CellSceneGame::canAfford(int price)
{
    // At a price of nothing or less the thing would be given away, or the player paid to take it: it is not sold.
    if (price <= 0)
        return false;
    // A failed check also brings up the hint about money, so this is not a silent query.
    const bool enough = gameData().isMoneyEnough(price);
    if (!enough)
        NodeNoMoneyHint::create();
    return enough;
}
