/*
 * Runs the start-up sequence: it creates the singletons, sets the callbacks between them, loads
 * the configuration, and opens the logo scene. The first logo is timed by CellWait, whose success
 * arrives in onCellSuccess. From there a repeating timer steps through the other logos until the
 * logo index is back at 0, and then the intro starts.
 */
#include "app/GameController.h"

#include "CellManager/CellQXConfig.h"
#include "CellManager/CellWait.h"
#include "app/Wiring.h"
#include "channels/CDataCollect.h"
#include "channels/SDKConfig.h"
#include "game/GameData.h"
#include "net/CellReportGSLErrUI.h"
#include "net/GameMsg.h"
#include "scenes/CellSceneIntro.h"
#include "scenes/CellSceneLaunch.h"
#include "tv/TvControl.h"

using namespace quxanta;

namespace {

constexpr float kLogoSeconds = 1.5f;
constexpr const char* kLogoTimer = "onMyCellCallBack";

bool hasMoreLogos()
{
    return CellSceneLaunch::getInstance()->getLogoIndex() != 0;
}

void reportStart()
{
    const SDKConfig& config = *SDKConfig::getInstance();
    const std::string appId(config.getQXTalkingDataId());
    CDataCollect::sharedData("tkid", false, appId)
        ->onAppStart("tkid", appId, config.getQXTalkingDataGroupId(), std::to_string(config.getChannelID()), "gamekey");
}

} // namespace

void GameController::start()
{
    Tv::TvControl::getInstance();
    GameData::getInstance();
    GameMsg::getInstance();
    // The callbacks have to be in place before the first scene starts and can set anything off.
    wireFolders();
    CellQXConfig::getInstance()->loadData();
    CellReportGSLErrUI::getInstance()->start();
    CellSceneLaunch::getInstance()->start();
    // follow registers for the result before start is called, so the result cannot be missed.
    follow(CellWait::getInstance())->start(kLogoSeconds);
    reportStart();
}

void GameController::onCellSuccess(Cell* /*cell*/, int /*value*/)
{
    if (hasMoreLogos())
        onMyCellCallBack();
    else
        CellSceneIntro::getInstance()->start();
}

void GameController::onMyCellCallBack()
{
    CellSceneLaunch::getInstance()->showMoreLogos();
    if (hasMoreLogos())
        return timers.repeat(kLogoTimer, kLogoSeconds, [this] { onMyCellCallBack(); });
    // The timer repeats, so without this it would fire again after the intro has started.
    timers.cancel(kLogoTimer);
    // The index is 0 by now, so this call takes the other branch and starts the intro. No cell has
    // reported, hence the null, which onCellSuccess never looks at.
    onCellSuccess(nullptr, 0);
}
