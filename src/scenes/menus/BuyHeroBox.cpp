/*
 * Fills a small layout with one hero's picture and price, then waits for enter, which closes the
 * box and runs the caller's purchase, or back, which only closes it.
 */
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
    // The enumerator's number picks the picture: a hero with the value 2 shows the node "hero2".
    showNode(root, fmt::format("hero{}", static_cast<int>(hero)));
    writeText(root, "Text_Value", std::to_string(item->price()));

    onBackKey([this] { close(); });
    onEnterKey(find("btn_BuyHero"), [this] {
        close();
        buy();
    });
    return true;
}
