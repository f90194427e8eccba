#pragma once

#include "scenes/menus/UpgradeItem.h"
#include "tv/Popup.h"

/// The upgrade screen: a card for each `UpgradeItem`, on three tabs. The heroes' tab also chooses who goes into battle.
class NodeUpGrade : public Tv::Popup {
public:
    static std::shared_ptr<NodeUpGrade> create() { return make<NodeUpGrade>(); }
    bool init() override;

private:
    void setBtnCallback();
    void setCardCallbacks(const UpgradeItem& item);
    void setHeroChoiceCallbacks();
    /// An arrow key on `from` leads to `to`; with null it leads nowhere.
    void steer(Node* from, Tv::_NodeCallBackType arrow, Node* to);
    Node* buyButton(const UpgradeItem& item) const;
    void keyBackClicked();

    void selectTab(UpgradeItem::Kind kind);
    void btnChongWuCallback() { selectTab(UpgradeItem::Kind::Hero); }   // "pets"
    void btnZhuangBeiCallback() { selectTab(UpgradeItem::Kind::Part); } // "equipment"
    void btnJiDiCallback() { selectTab(UpgradeItem::Kind::Base); }      // "base"

    void buy(UpgradeItem::Id id);
    void btnBuyTamsuCallback() { buy(UpgradeItem::Tamsu); }
    void btnBuyZhuZhuXiaCallback() { buy(UpgradeItem::ZhuZhuXia); }
    void btnBuyDaShengCallback() { buy(UpgradeItem::DaSheng); }
    void btnBuyJiQiangCallback() { buy(UpgradeItem::Gun); }
    void btnBuyJiaKeCallback() { buy(UpgradeItem::Armor); }
    void btnBuyShouLeiCallback() { buy(UpgradeItem::Grenade); }
    void btnBuyHuoJianCallback() { buy(UpgradeItem::Rocket); }
    void btnBuyGongJiCallback() { buy(UpgradeItem::BaseWeapon); }
    void btnBuyShengMingCallback() { buy(UpgradeItem::BaseLife); }
    void btnBuyYeZiCallback() { buy(UpgradeItem::BaseLeaf); }
    void btnBuyDuiWuCallback() { buy(UpgradeItem::BaseTeam); }

    void btnChooseHero(GameData::HeroType hero);
    void addBuyHeroBox(GameData::HeroType hero);
    void buyHero(GameData::HeroType hero);

    /// A hero's card compares its level with the next while its button has the focus.
    static void btnBuyOnFocus(Node* card) { showDescription(card, true); }
    static void btnBuyOnLostFocus(Node* card) { showDescription(card, false); }
    static void showDescription(Node* card, bool isShown);

    void setAllDataText();
    void setGoldText();
    static void fillCard(Node* card, const UpgradeItem& item);
    static void fillHeroCard(Node* card, const UpgradeItem& item, GameData::HeroType hero);
    void showHeroChoice(GameData::HeroType hero);
};
