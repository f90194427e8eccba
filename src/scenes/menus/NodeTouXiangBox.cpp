#include "scenes/menus/NodeTouXiangBox.h"

#include "engine/widgets/Button.h"
#include "scenes/CellSceneMain.h"
#include "scenes/menus/BuyHeroBox.h"
#include "scenes/menus/UpgradeItem.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

using namespace vela2d;
using quxanta::UIManager;
using Tv::TvControl;

namespace {

const char* buttonImage(GameData::HeroType hero)
{
    if (hero == GameData::getInstance()->currentHero)
        return "TouXiangBox/dianjigoumai.png";
    return UpgradeItem::isOwned(hero) ? "TouXiangBox/shiyong.png" : "TouXiangBox/goumai.png";
}

} // namespace

bool NodeTouXiangBox::init()
{
    if (!loadLayout("TouXiangBox/MainScene.csb"))
        return false;
    setBtnType();
    return true;
}

void NodeTouXiangBox::setOverPetCallback(_PetType hero, std::function<void()> callback)
{
    overPetCallbacks.at(hero) = std::move(callback);
}

void NodeTouXiangBox::setBtnCallback()
{
    static constexpr std::array kActions{&NodeTouXiangBox::btnVazoDoOnEnter, &NodeTouXiangBox::btnTamsuOnEnter,
                                         &NodeTouXiangBox::btnZhuZhuXiaOnEnter, &NodeTouXiangBox::btnDaShengOnEnter};

    onBackKey([this] { keyBackClicked(); });
    for (const auto hero : kAllHeroes) {
        onEnterKey(buttonOf(hero), std::bind_front(kActions.at(hero), this));
        if (overPetCallbacks.at(hero))
            on(buttonOf(hero), Tv::NodeCallBack_GetFocus, overPetCallbacks.at(hero));
    }
    moveFocusToSelectNode();
}

Node* NodeTouXiangBox::buttonOf(_PetType hero) const
{
    static constexpr std::array kNames{"Button_UseVazoDo", "Button_UseTamsu", "Button_UseZhuZhuXia",
                                       "Button_UseDaSheng"};
    return hero >= 0 && hero < std::ssize(kNames) ? find(kNames[hero]) : nullptr;
}

void NodeTouXiangBox::setBtnType()
{
    for (const auto hero : kAllHeroes) {
        if (auto* button = dynamic_cast<Button*>(buttonOf(hero)))
            button->loadTexture(buttonImage(hero));
    }
}

void NodeTouXiangBox::moveFocusToSelectNode()
{
    TvControl::getInstance()->MoveFocusTo(buttonOf(GameData::getInstance()->currentHero));
}

void NodeTouXiangBox::keyBackClicked()
{
    close();
    TvControl::getInstance()->MoveFocusTo(UIManager::getInstance()->findNode("btnTouXiang"));
    CellSceneMain::getInstance()->playPetAnimation();
}

void NodeTouXiangBox::choose(_PetType hero)
{
    if (!UpgradeItem::isOwned(hero))
        return addBuyHeroBox(hero);
    GameData::getInstance()->currentHero = hero;
    keyBackClicked();
}

void NodeTouXiangBox::addBuyHeroBox(_PetType hero)
{
    open(BuyHeroBox::create(hero, [this, hero] { buyHero(hero); }), BuyHeroBox::kZOrder);
}

void NodeTouXiangBox::buyHero(_PetType hero)
{
    if (!UpgradeItem::ofHero(hero)->buy())
        return;
    GameData::getInstance()->currentHero = hero;
    CellSceneMain::getInstance()->setGoldText();
    setBtnType();
}
