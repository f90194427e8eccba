/*
 * Plays a new player's first session from launch to a won tutorial battle, and checks both the
 * record that the server stored and the focus on the next stage.
 */
#include "battle/CellSceneGame.h"
#include "engine/core/Random.h"
#include "journeys/Journey.h"
#include "support/Arrows.h"
#include "support/Jvm.h"
#include "support/ScriptedPlayer.h"

using namespace support;

namespace {

class FirstBattleJourney : public Journey {};

TEST_F(FirstBattleJourney, ANewPlayerGoesFromTheTitleThroughTheTutorialToAWinThatIsSaved)
{
    startJvm(data.path(), data.path());
    registerSysFunc();
    vela2d::seedRandom(1);
    ASSERT_NO_FATAL_FAILURE(launchIntoLobby());

    // OK is all it takes to get there.
    for (int presses = 0; presses < 3 && !CellSceneGame::current(); ++presses) {
        press(kEnter);
        runSeconds(1);
    }
    ASSERT_TRUE(runUntil([] { return shown("guide_1"); }));
    ASSERT_EQ(ScriptedPlayer().play().stars, 3);
    // The save reaches the server some time after the battle, hence the wait. The text starts with
    // 3 stars for stage 1 and 0 for stage 2.
    EXPECT_TRUE(waitUntil([this] { return storedRecord().progressText.starts_with("30"); }));
    EXPECT_EQ(storedRecord().gold, 2);

    press(kEnter);
    runSeconds(1);
    EXPECT_TRUE(hasFocus("Pass_2"));
}

} // namespace
