/*
 * Plays the opening film and the title screen by key presses, with a test server behind the login.
 * start() begins with the film, or goes to the title when the stored key says the film was seen,
 * and a login runs meanwhile. Enter leaves the film alone until that login is over, then skips to
 * the title, and from the title opens the lobby.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/files/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "game/GameData.h"
#include "net/CellLogin.h"
#include "net/CellUiLogin.h"
#include "scenes/CellSceneIntro.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>

using namespace quxanta;
using namespace support;
using namespace vela2d;

namespace {

constexpr const char* kFilmSeenKey = "KW_DATA_PianTou_FirstPlay";

struct Intro : OnlineTest {
    // A login counts as running while its layout exists. The layout also goes after a failure, so
    // finishLogin() asks CellLogin for the outcome as well.
    static bool loggingIn() { return CellUiLogin::getInstance()->getLayout() != nullptr; }
    static bool finishLogin()
    {
        return waitUntil([] { return !loggingIn(); }) && CellLogin::getInstance()->isLoggedIn();
    }

    void startAtTheTitle()
    {
        // Has to be stored before start(), which otherwise begins with the film and shows no
        // replay text yet.
        KeyValueStore::getInstance()->setString(kFilmSeenKey, "1");
        intro.start();
        ASSERT_TRUE(shown("Text_Replay"));
    }

    CellSceneIntro& intro = *CellSceneIntro::getInstance();
};

TEST_F(Intro, TheFirstRunPlaysTheWholeFilmAndThenStaysOnTheTitle)
{
    intro.start();
    EXPECT_EQ(KeyValueStore::getInstance()->getString(kFilmSeenKey), "1") << "a film cut short is not shown again";
    EXPECT_EQ(AudioEngine::getInstance()->getBackgroundMusic(), "bgm/homeBgm.mp3");
    ASSERT_TRUE(finishLogin());

    std::vector<int> clips{intro.getClipNumber()};
    for (int second = 0; second < 60; ++second) {
        runSeconds(1);
        // Only a changed number is added, so a clip that lasts several seconds appears once. The
        // list goes from 12 to 14, and nothing follows 14 within the sixty seconds.
        if (intro.getClipNumber() != clips.back())
            clips.push_back(intro.getClipNumber());
    }
    EXPECT_THAT(clips, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14));
    EXPECT_EQ(textOf("KW_Hint"), GameData::getInstance()->hints.at(1));
    EXPECT_THAT(textOf("Text_VersionName"), testing::StartsWith("版本号："));
    shot("title");
}

TEST_F(Intro, EnterWaitsForTheLoginThenSkipsTheFilmThenOpensTheLobbyWithTheServersRecord)
{
    storeRecord({.gold = 4321});
    intro.start();
    press(kEnter);
    EXPECT_EQ(intro.getClipNumber(), 1);
    shot("film_login");
    ASSERT_TRUE(finishLogin());

    press(kEnter);
    // Long enough for a timer left over from the skipped clip to show itself; checked at once, it
    // would go unnoticed.
    runSeconds(4);
    EXPECT_EQ(intro.getClipNumber(), CellSceneIntro::kTitleClip) << "the skipped clip must not start its successor";

    press(kEnter);
    ASSERT_TRUE(waitUntil([] { return shown("Main_TextGold"); }));
    EXPECT_EQ(textOf("Main_TextGold"), "4321");
    EXPECT_EQ(AudioEngine::getInstance()->getBackgroundMusic(), "bgm/MenuSceneBgm.mp3");
}

TEST_F(Intro, BackAsksBeforeQuitting)
{
    startAtTheTitle();
    ASSERT_TRUE(finishLogin());
    press(kBack);
    EXPECT_EQ(textOf("KW_MESSAGE_BOX_MESSAGE"), "是否现在离开Tamsu？");
    // Right moves the focus off the confirming button, so this Enter declines. The one further
    // down comes without Right and confirms.
    press({kRight, kEnter});
    EXPECT_FALSE(shown("KW_MESSAGE_BOX_MESSAGE"));
    EXPECT_FALSE(Director::getInstance()->hasEnded());

    press({kBack, kEnter});
    EXPECT_TRUE(Director::getInstance()->hasEnded());
}

TEST_F(Intro, WithoutAServerEveryBoxLeadsBackToTheLoginOrTheTitle)
{
    server.stop();
    startAtTheTitle();
    // A failed ASSERT returns only from this lambda, so the test body would still go on after it.
    const auto reachRelinkBox = [] {
        ASSERT_TRUE(waitUntil([] { return textOf("KW_MESSAGE_BOX_TITLE") == "登录失败"; }));
        press(kEnter);
        ASSERT_EQ(textOf("KW_MESSAGE_BOX_MESSAGE"), "无法连接网络");
    };

    reachRelinkBox();
    press(kEnter);
    EXPECT_TRUE(loggingIn());

    reachRelinkBox();
    // The second button gives up instead of trying again and leaves the player on the title, where
    // the next Enter starts a login.
    press({kRight, kEnter});
    EXPECT_FALSE(shown("KW_MESSAGE_BOX_MESSAGE"));
    EXPECT_FALSE(loggingIn());

    press(kEnter);
    EXPECT_TRUE(loggingIn());
}

} // namespace
