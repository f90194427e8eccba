#include "scenes/menus/BuyHeroBox.h"

#include "engine/files/FileUtils.h"
#include "scenes/menus/UpgradeItem.h"

#include <fmt/format.h>

bool BuyHeroBox::init()
{
    vela2d::FileUtils::getInstance()->addSearchPath("BuyHeroBox");
    const UpgradeItem* item = UpgradeItem::ofHero(hero);
    if (!item || !loadLayout("BuyHeroBox/MainScene.csb"))
        return false;
    show(root, fmt::format("hero{}", static_cast<int>(hero)));
    setText(root, "Text_Value", std::to_string(item->price()));

    onBackKey([this] { closeTo(getParent()); });
    onEnterKey(find("btn_BuyHero"), [this] {
        closeTo(getParent());
        buy();
    });
    return true;
}
