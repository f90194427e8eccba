/*
 * Centres a guide over the map and gives its button a handler for the menu key alone. That key
 * marks the guide as seen, saves, closes it and runs the caller's switch of difficulty.
 */
#include "scenes/menus/HardModeGuide.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "game/GameData.h"

using namespace vela2d;

bool HardModeGuide::init()
{
    if (!loadLayout("XuanZeGuanKa/Guide/passGuide.csb"))
        return false;
    root->setPosition(Director::getInstance()->getVisibleCenter());
    playTimeline(root, true);

    on(find("passGuide_btn"), Tv::NodeCallBack_Menu, [this] { finish(); });
    return true;
}

void HardModeGuide::finish()
{
    auto& data = *GameData::getInstance();
    data.passProgress[GameData::kHardGuideSeen] = 1;
    data.savePassGata();
    GameData::saveDataForServer();

    close();
    switchDifficulty();
}
