/*
 * Runs the application up to the lobby and checks two pages that open over it, the activity page
 * with its web view and the month card popup. enterLobby() goes from the launch over the title to
 * the lobby and waits at each stage for what the next one needs. Both tests end on the focus,
 * which has to return to a lobby button when a page closes.
 */
#include "scenes/CellUiHuoDong.h"
#include "scenes/CellUiYueKaAward.h"

#include "app/PelliquoApplication.h"
#include "game/GameData.h"
#include "scenes/CellSceneMain.h"
#include "support/OnlineTest.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

using namespace support;
using namespace quxanta;

namespace {

struct LobbyPages : OnlineTest {
    std::unique_ptr<vela2d::Application> application = createApplication();

    void enterLobby()
    {
        application->applicationDidFinishLaunching();
        ASSERT_TRUE(runUntil([] { return shown("KW_Hint"); }, 120));
        // The activity page shows this address, so the lobby is not entered before it has arrived.
        ASSERT_TRUE(waitUntil([] { return !GameData::getInstance()->huoDongURL.empty(); }));
        runFrames(3);
        press(kEnter);
        ASSERT_TRUE(waitUntil([] { return shown("DaTingProjectNode_HuoDong"); }));
    }

    static std::string focus() { return Tv::TvControl::getInstance()->getFocus()->getName(); }
};

} // namespace

TEST_F(LobbyPages, TheActivityPageShowsTheServersPageOnceAndGivesTheFocusBack)
{
    enterLobby();
    press({kLeft, kEnter});
    // Starts the page a second time while Enter has already opened it; a single Back below must
    // still take the web view away.
    CellUiHuoDong::getInstance()->start();
    ASSERT_TRUE(waitUntil([] { return textOf("WebView").find("每天送100金豆") != std::string::npos; }));
    // The condition is never met, so this is a plain wait of half a second before the picture is
    // taken.
    waitUntil([] { return false; }, 0.5f);
    shot("activity-page");
    press(kBack);
    EXPECT_FALSE(shown("WebView"));
    EXPECT_EQ(focus(), "DaTingProjectNode_HuoDong");

    // Without an address the page still opens, and its return button has the focus.
    GameData::getInstance()->huoDongURL.clear();
    press(kEnter);
    runSeconds(1.5f);
    shot("activity-page-empty");
    EXPECT_EQ(focus(), "Button_Return");

    // A page that goes with its scene is not taken for open in the next.
    CellSceneMain::getInstance()->start();
    press({kLeft, kEnter});
    EXPECT_EQ(focus(), "Button_Return");
    press(kEnter);
    EXPECT_EQ(focus(), "DaTingProjectNode_HuoDong");
}

TEST_F(LobbyPages, TheMonthCardTellsOfTodaysGold)
{
    // Granted before the lobby is entered, because the popup comes up there without a key press.
    grantMonthCard();
    enterLobby();
    ASSERT_TRUE(waitUntil([] { return shown("KW_JinDouAward"); }));
    runSeconds(1);
    shot("month-card");
    EXPECT_EQ(textOf("KW_JinDouAward"), "100");
    EXPECT_EQ(textOf("KW_RemainDays"), "29");
    const vela2d::Node* lobby = UIManager::getInstance()->getSceneRoot();
    EXPECT_GT(lobby->getNumberOfRunningActions(), 0);
    press(kEnter);
    EXPECT_FALSE(shown("KW_JinDouAward"));
    EXPECT_EQ(lobby->getNumberOfRunningActions(), 0) << "the popup's timeline runs on the lobby's root";
    EXPECT_EQ(focus(), "DaTingProjectNode_KaiShi");
}
