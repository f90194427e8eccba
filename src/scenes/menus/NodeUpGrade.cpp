#include "scenes/menus/NodeUpGrade.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Text.h"
#include "scenes/CellSceneMain.h"
#include "scenes/menus/BuyHeroBox.h"
#include "tv/TvControl.h"

#include <fmt/format.h>

#include <algorithm>

using namespace vela2d;
using Tv::TvControl;

namespace {

constexpr Color kDimmedTint{143, 143, 143};
constexpr Color kUnlockedBonus{0, 255, 0};
constexpr int kBackZ = 1;
constexpr int kFrontZ = 2;
constexpr float kJoyScale = 1.35f;
constexpr float kJoySeconds = 0.7f;

struct Tab {
    UpgradeItem::Kind kind;
    const char* cards;
    const char* button;
};
constexpr std::array<Tab, 3> kTabs{{{UpgradeItem::Kind::Hero, "ChongWu", "up_btnChongWu"},
                                    {UpgradeItem::Kind::Part, "ZhuangBei", "up_btnZhuangBei"},
                                    {UpgradeItem::Kind::Base, "JiDi", "up_btnJiDi"}}};

const Tab& tabOf(UpgradeItem::Kind kind)
{
    return *std::ranges::find(kTabs, kind, &Tab::kind);
}

std::string choiceButtonName(GameData::HeroType hero)
{
    return fmt::format("btnHero_{}", hero + 1);
}

void jumpForJoy(Node* card)
{
    if (Node* emblem = card ? card->findDescendant("Emblem") : nullptr) {
        emblem->stopAllActions();
        emblem->setScale(kJoyScale);
        emblem->runAction(act::eased(Ease::ElasticOut, act::scaleTo(kJoySeconds, 1)));
    }
}

/// At the cap there is no next level to compare with.
void hideNextLevel(Node& node)
{
    if (node.getName() == "ToNextLevel")
        node.setVisible(false);
    for (const auto& child : node.getChildren())
        hideNextLevel(*child);
}

} // namespace

bool NodeUpGrade::init()
{
    if (!loadLayout("ShengJiJieMian/MainNode.csb"))
        return false;
    setAllDataText();
    setBtnCallback();
    btnChongWuCallback();
    return true;
}

void NodeUpGrade::setBtnCallback()
{
    static constexpr std::array kTabActions{&NodeUpGrade::btnChongWuCallback, &NodeUpGrade::btnZhuangBeiCallback,
                                            &NodeUpGrade::btnJiDiCallback};
    static constexpr std::array kBuyActions{
        &NodeUpGrade::btnBuyTamsuCallback,     &NodeUpGrade::btnBuyZhuZhuXiaCallback,
        &NodeUpGrade::btnBuyDaShengCallback,   &NodeUpGrade::btnBuyJiQiangCallback,
        &NodeUpGrade::btnBuyJiaKeCallback,     &NodeUpGrade::btnBuyShouLeiCallback,
        &NodeUpGrade::btnBuyHuoJianCallback,   &NodeUpGrade::btnBuyGongJiCallback,
        &NodeUpGrade::btnBuyShengMingCallback, &NodeUpGrade::btnBuyYeZiCallback,
        &NodeUpGrade::btnBuyDuiWuCallback};

    onBackKey([this] { keyBackClicked(); });
    for (std::size_t index = 0; const Tab& tab : kTabs)
        onEnterKey(find(tab.button), std::bind_front(kTabActions.at(index++), this));
    for (std::size_t index = 0; const UpgradeItem& item : UpgradeItem::all()) {
        onEnterKey(buyButton(item), std::bind_front(kBuyActions.at(index++), this));
        setCardCallbacks(item);
    }
    setHeroChoiceCallbacks();
}

void NodeUpGrade::setCardCallbacks(const UpgradeItem& item)
{
    steer(buyButton(item), Tv::NodeCallBack_Up, find(tabOf(item.kind).button));
    if (item.kind != UpgradeItem::Kind::Hero)
        return;
    on(buyButton(item), Tv::NodeCallBack_GetFocus, [this, &item] {
        if (item.level() > 0)
            btnBuyOnFocus(find(item.card));
    });
    on(buyButton(item), Tv::NodeCallBack_LoseFocus, [this, &item] { btnBuyOnLostFocus(find(item.card)); });
}

void NodeUpGrade::setHeroChoiceCallbacks()
{
    Node* firstCard = buyButton(UpgradeItem::get(UpgradeItem::Tamsu));
    Node* lastChoice = find(choiceButtonName(kAllHeroes.back()));
    for (const auto hero : kAllHeroes) {
        Node* choice = find(choiceButtonName(hero));
        onEnterKey(choice, [this, hero] { btnChooseHero(hero); });
        steer(choice, Tv::NodeCallBack_Right, firstCard);
    }
    steer(firstCard, Tv::NodeCallBack_Left, lastChoice);
    steer(lastChoice, Tv::NodeCallBack_Down, nullptr);
    steer(buyButton(UpgradeItem::get(UpgradeItem::DaSheng)), Tv::NodeCallBack_Down, nullptr);
}

void NodeUpGrade::steer(Node* from, Tv::_NodeCallBackType arrow, Node* to)
{
    on(from, arrow, [target = NodeRef<>(to)] { TvControl::getInstance()->MoveFocusTo(target); });
}

Node* NodeUpGrade::buyButton(const UpgradeItem& item) const
{
    const Node* card = find(item.card);
    return card ? card->findDescendant("up_btnBuy") : nullptr;
}

void NodeUpGrade::keyBackClicked()
{
    CellSceneMain::getInstance()->playPetAnimation();
    close();
}

void NodeUpGrade::selectTab(UpgradeItem::Kind kind)
{
    for (const Tab& tab : kTabs) {
        const bool isSelected = tab.kind == kind;
        showNode(root, tab.cards, isSelected);
        if (Node* button = find(tab.button)) {
            button->setColor(isSelected ? kWhite : kDimmedTint);
            button->setLocalZOrder(isSelected ? kFrontZ : kBackZ);
        }
    }
    TvControl::getInstance()->setTopLayer(this);
    TvControl::getInstance()->MoveFocusTo(find(tabOf(kind).button));
}

void NodeUpGrade::buy(UpgradeItem::Id id)
{
    const UpgradeItem& item = UpgradeItem::get(id);
    if (item.buy()) {
        jumpForJoy(find(item.card));
        setAllDataText();
    } else if (!item.isAtCap()) {
        btnBuyOnLostFocus(find(item.card)); // the not-enough-gold popup has it
    }
}

void NodeUpGrade::btnChooseHero(GameData::HeroType hero)
{
    if (!UpgradeItem::isOwned(hero))
        return addBuyHeroBox(hero);
    GameData::getInstance()->currentHero = hero;
    setAllDataText();
}

void NodeUpGrade::addBuyHeroBox(GameData::HeroType hero)
{
    open(BuyHeroBox::create(hero, [this, hero] { buyHero(hero); }), BuyHeroBox::kZOrder);
}

void NodeUpGrade::buyHero(GameData::HeroType hero)
{
    if (UpgradeItem::ofHero(hero)->buy())
        setAllDataText();
}

void NodeUpGrade::showDescription(Node* card, bool isShown)
{
    if (Node* description = card ? card->findDescendant("Image_TextBox") : nullptr) {
        description->setVisible(isShown);
        card->setLocalZOrder(isShown ? kFrontZ : kBackZ);
    }
}

void NodeUpGrade::setAllDataText()
{
    setGoldText();
    for (const UpgradeItem& item : UpgradeItem::all())
        fillCard(find(item.card), item);
    for (const auto hero : kAllHeroes) {
        if (const UpgradeItem* item = UpgradeItem::ofHero(hero))
            fillHeroCard(find(item->card), *item, hero);
        showHeroChoice(hero);
    }
}

void NodeUpGrade::setGoldText()
{
    writeText(root, "shengji_TextGold", std::to_string(GameData::getInstance()->playerRecord.gold));
    CellSceneMain::getInstance()->setGoldText();
}

void NodeUpGrade::fillCard(Node* card, const UpgradeItem& item)
{
    writeText(card, "Text_Lv", fmt::format("{}/{}", item.level(), item.cap()));
    writeText(card, "Text_Price", std::to_string(item.price()));
    for (int line = 1; const auto& figure : item.growth) {
        writeText(card, fmt::format("Text_NowValue{}", line), figure(false));
        writeText(card, fmt::format("Text_NextValue{}", line++), figure(true));
    }
    for (const auto& [label, figure] : item.facts)
        writeText(card, label, figure(false));

    showNode(card, "Text_Skill", item.level() >= item.perkLevel);
    showNode(card, "Text_SkillLock", item.level() < item.perkLevel);
    showNode(card, "Text_GouMai", item.level() == 0);  // "buy"
    showNode(card, "Text_ShengJi", item.level() != 0); // "upgrade"
    showNode(card, "up_btnmMaxLevel", item.isAtCap());
    if (card && item.isAtCap())
        hideNextLevel(*card);
}

void NodeUpGrade::fillHeroCard(Node* card, const UpgradeItem& item, GameData::HeroType hero)
{
    writeText(card, "Text_NowLv", std::to_string(item.level()));
    writeText(card, "Text_AddValue1", item.growth.at(0)(false));
    writeText(card, "Text_NowPower", fmt::format("-{}%", item.level()));
    writeText(card, "Text_NextPower", fmt::format("-{}%", item.level() + 1));
    writeText(card, "Text_NeedPower", std::to_string(GameData::getInstance()->getHeroSkillNeedPower(hero)));
    if (!card || item.level() < item.perkLevel)
        return;

    if (auto* bonus = card->findDescendant<Text>("Text_AddValue2")) {
        bonus->setTextColor(kUnlockedBonus);
        bonus->setString(item.growth.at(1)(false));
    }
    showNode(card, "Text_AddValue2Hint", false);
    showNode(card, "Text_NextValue2Hint", false);
    showNode(card, "jiantou_2"); // "arrow"
    showNode(card, "Text_NextValue2");
}

void NodeUpGrade::showHeroChoice(GameData::HeroType hero)
{
    showNode(root, fmt::format("yixuan{}", static_cast<int>(hero)),
             hero == GameData::getInstance()->currentHero); // "chosen"
    if (Node* choice = find(choiceButtonName(hero)))
        choice->setColor(UpgradeItem::isOwned(hero) ? kWhite : kDimmedTint);
}
