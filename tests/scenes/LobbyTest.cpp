/*
 * Drives the lobby by keys against a test server: the focus moves, the screens behind its buttons,
 * the account box, the hero on the stage and the month card gift. enter() stores a player record,
 * logs in and requests the data, after which the lobby comes up; the tests then read the focus,
 * the shown texts and the layouts under the scene root. The lobby object is a singleton that can
 * be started again, so two tests also check what a second start() shows.
 */
#include "CellManager/CellMessageBox.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "game/NoticeAward.h"
#include "net/CellLogin.h"
#include "scenes/CellSceneMain.h"
#include "support/OnlineTest.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

using namespace quxanta;
using namespace support;
using namespace vela2d;
using testing::ElementsAre;
using Tv::TvControl;

namespace {

constexpr const char* kStart = "DaTingProjectNode_KaiShi";
constexpr const char* kActivity = "DaTingProjectNode_HuoDong";
constexpr const char* kWheel = "DaTingProjectNode_QianDao";

struct Lobby : OnlineTest {
    void enter(const PlayerGameData& record = {})
    {
        // The order matters: the record must be on the server before the login and the data
        // request ask for it.
        storeRecord(record);
        ASSERT_TRUE(logIn());
        GameData::getDataFormServer();
        ASSERT_TRUE(waitUntil([] { return shown(kStart); }));
    }

    static std::string focus() { return TvControl::getInstance()->getFocus()->getName(); }
    // shown() gives null for a button that is not on the screen, so this is for buttons of the
    // lobby as it stands.
    static void focusOn(const char* button) { TvControl::getInstance()->MoveFocusTo(shown(button)); }

    /// The layouts that lie on the lobby and are shown, from the back, by their folders.
    static std::vector<std::string> layouts(std::string_view ending)
    {
        std::vector<std::string> folders;
        // The predicate answers false for every node, which keeps the search going and turns it
        // into a walk over the whole tree.
        UIManager::getInstance()->getSceneRoot()->findDescendantIf([&](const Node& node) {
            // The folder is the part before the first slash: "Store/a.csb" gives "Store". A path
            // without a slash is kept whole.
            if (const std::string& path = node.layoutPath(); node.isShown() && path.ends_with(ending))
                folders.push_back(path.substr(0, path.find('/')));
            return false;
        });
        return folders;
    }
    static std::vector<std::string> heroes() { return layouts("_MainNode.csb"); }
};

TEST_F(Lobby, ArrowsFollowTheFocusMap)
{
    enter();
    EXPECT_EQ(focus(), kStart);
    EXPECT_EQ(textOf("Text_Name"), CellLogin::getInstance()->getSelfProtocolData().nickName);
    runSeconds(1.5f); // past the hero's first blink
    shot("lobby");

    // A button, and where up, down, left and right lead from it.
    const std::vector<std::array<const char*, 5>> map{
        {kStart, "btnTouXiang", kStart, kActivity, "btnUpGrade"},
        {"btnStore", "btnStore", "btnUpGrade", "btnZhangHao", "btnStore"},
        {"btnTouXiang", "btnZhangHao", kStart, kWheel, "btnUpGrade"},
        {"btnZhangHao", "btnZhangHao", kWheel, "btnZhangHao", "btnStore"},
        {"btnUpGrade", "btnStore", kStart, "btnTouXiang", "btnUpGrade"},
        {kActivity, kWheel, kActivity, kActivity, kStart},
        {kWheel, "btnZhangHao", kActivity, kActivity, "btnTouXiang"},
    };
    for (const auto& row : map)
        for (std::size_t column = 1; const KeyCode arrow : {kUp, kDown, kLeft, kRight}) {
            // The focus is put back before each arrow, so one press is judged at a time and a
            // wrong move does not spoil the next check.
            focusOn(row[0]);
            press(arrow);
            // The column starts at 1 because element 0 names the button itself. The arrows run in
            // the order of the row, so from the start button Up is compared with btnTouXiang and
            // Right with btnUpGrade.
            EXPECT_EQ(focus(), row[column++]) << "from " << row[0];
            // Each of these three nodes is tied to one button: it shows while that button has the
            // focus and must be gone once the focus moves on.
            EXPECT_EQ(shown("kaishiyouxi_huangkuang") != nullptr, focus() == kStart);
            EXPECT_EQ(shown("Node_TouXiangTip") != nullptr, focus() == "btnTouXiang");
            EXPECT_EQ(shown("Text_NormalPass") != nullptr, focus() == "btnZhangHao");
        }
}

TEST_F(Lobby, EveryButtonOpensItsScreenAndBackReturns)
{
    enter();
    // Taken before a screen opens, so that each Back can be checked to bring this same root to the
    // top again.
    const Node* root = UIManager::getInstance()->getSceneRoot();
    const std::pair<const char*, const char*> screens[]{
        {kStart, "XuanZeGuanKa"},         {"btnStore", "Store"}, {"btnTouXiang", "TouXiangBox"},
        {"btnUpGrade", "ShengJiJieMian"}, {kWheel, "ChouJiang"}, {kActivity, "HuoDong"},
    };
    for (const auto& [button, folder] : screens) {
        focusOn(button);
        press(kEnter);
        runSeconds(1);
        EXPECT_THAT(layouts(".csb"), testing::Contains(folder));
        shot(std::string("lobby_") + folder);
        press(kBack);
        EXPECT_THAT(layouts(".csb"), testing::Not(testing::Contains(folder)));
        EXPECT_EQ(TvControl::getInstance()->getTopLayer(), root) << folder;
        // Checked after every return, so a screen that changes the music has to bring the lobby's
        // back.
        EXPECT_EQ(AudioEngine::getInstance()->getBackgroundMusic(), "bgm/MenuSceneBgm.mp3") << folder;
    }

    // With no screen left to close, Back asks about quitting, and Enter on the button focused
    // first ends the game.
    press(kBack);
    EXPECT_EQ(textOf("KW_MESSAGE_BOX_MESSAGE"), "是否现在退出？");
    press(kEnter);
    EXPECT_TRUE(Director::getInstance()->hasEnded());
}

TEST_F(Lobby, TheAccountBoxShowsTheLoadedProgressAndTakesTheBackKey)
{
    // The text is 16 digits and then 25 ones, more ones than there are hard levels; that count
    // must still stop at 16 of 16.
    enter({.tamsuLevel = 3, .daShengLevel = 12, .progressText = "3202000000000000" + std::string(25, '1')});
    // By the focus map, Up leads from the start button to btnTouXiang and Up again to btnZhangHao,
    // whose focus opens the account box.
    press({kUp, kUp});
    runSeconds(1);
    shot("lobby_account");
    EXPECT_EQ(textOf("Text_NormalPass"), "2/16");
    EXPECT_EQ(textOf("Text_HardPass"), "16/16");
    // Three texts read as one: level 3, then 0 for the level the record leaves out, then 12.
    EXPECT_EQ(textOf("Text_TamsuLv") + textOf("Text_ZhuZhuXiaLv") + textOf("Text_DaShengLv"), "3012");
    EXPECT_EQ(shown("btn_chakanxiangqing")->getRotation(), 0);

    press(kBack);
    EXPECT_FALSE(shown("Text_NormalPass"));
    EXPECT_FALSE(shown("KW_MESSAGE_BOX_MESSAGE"));
    EXPECT_EQ(shown("btn_chakanxiangqing")->getRotation(), 90);

    // A message takes the focus from the button unannounced.
    press({kDown, kUp});
    // Down and Up led to the wheel and back, so the account box is open again when the message
    // arrives. Closing the message puts the focus on the start button, and the box must not stay
    // behind.
    CellMessageBox::tell("title", "text");
    press(kEnter);
    EXPECT_EQ(focus(), kStart);
    EXPECT_FALSE(shown("Text_NormalPass"));
}

TEST_F(Lobby, OneHeroIsOnTheStageAlsoInALobbyBuiltAnew)
{
    enter();
    CellSceneMain& lobby = *CellSceneMain::getInstance();
    EXPECT_THAT(heroes(), ElementsAre("VazoDo"));
    lobby.playRoleAnimation_DaSheng();
    // ElementsAre with a single name also fails when the former hero is left under the new one.
    EXPECT_THAT(heroes(), ElementsAre("DaSheng"));
    lobby.playPetAnimation();
    EXPECT_THAT(heroes(), ElementsAre("VazoDo"));

    // Starting the same object again must put the hero on the stage once, neither missing nor
    // doubled.
    lobby.start();
    EXPECT_THAT(heroes(), ElementsAre("VazoDo"));
}

TEST_F(Lobby, ABattleMayAskForTheUpgradeScreenAndLevelSelectOnce)
{
    enter();
    GameData& game = *GameData::getInstance();
    // Both wishes are set together. The first start() opens both screens and uses the wishes up,
    // so the second one shows the bare lobby.
    game.openUpgradeOnReturn = game.openPassSelectOnReturn = true;
    CellSceneMain::getInstance()->start();
    // The ending also fits the hero's "_MainNode.csb", so the hero heads the list. The order is
    // from the back, which puts level select in front, and each Back closes one screen.
    EXPECT_THAT(layouts("Node.csb"), ElementsAre("VazoDo", "ShengJiJieMian", "XuanZeGuanKa"));
    press({kBack, kBack});
    EXPECT_EQ(focus(), kStart);

    CellSceneMain::getInstance()->start();
    EXPECT_THAT(layouts("Node.csb"), ElementsAre("VazoDo"));
}

TEST_F(Lobby, OnlyTodaysMonthCardNoticeShowsItsGift)
{
    enter();
    // This notice differs from the next only in text2, and that alone must keep the gift from
    // opening and taking the focus.
    CellSceneMain::getInstance()->processYuekaAward({.value3 = 100, .text1 = "29", .text2 = "YueKaYesterday"});
    EXPECT_EQ(focus(), kStart);
    CellSceneMain::getInstance()->processYuekaAward({.value3 = 100, .text1 = "29", .text2 = "YueKaTodaySend"});
    EXPECT_THAT(textOf("KW_JinDouAward"), testing::HasSubstr("100"));
    EXPECT_THAT(textOf("KW_RemainDays"), testing::HasSubstr("29"));
}

TEST_F(Lobby, ALateMonthCardNoticeLeavesTheFocusWithWhatIsInFront)
{
    const NoticeAward gift{.value3 = 100, .text1 = "29", .text2 = "YueKaTodaySend"};
    enter();
    // Opens level select first, so the gift arrives over another screen. Closing it must hand the
    // focus back to Pass_1 and not to a lobby button.
    press(kEnter);
    CellSceneMain::getInstance()->processYuekaAward(gift);
    EXPECT_EQ(focus(), "Button_Return");
    press(kEnter);
    EXPECT_EQ(focus(), "Pass_1");

    CellMessageBox::tell("title", "text");
    // A message box is in front this time, so the gift opens without taking the focus and gets it
    // only when the box is closed.
    CellSceneMain::getInstance()->processYuekaAward(gift);
    EXPECT_THAT(focus(), testing::EndsWith("KW_MESSAGE_BOX_OK"));
    press(kEnter);
    EXPECT_EQ(focus(), "Button_Return");
}

} // namespace
