#include "game/PlayerGameData.h"
#include "support/DrivenGame.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>

using support::DrivenGame;

namespace {

constexpr const char* kToWheel = "up left enter"; // from the lobby's start button, by way of the heroes

/// What the server keeps of the one device.
PlayerGameData storedRecord(const support::TempDir& data)
{
    return support::storedRecordIn(data.path() + "/server");
}

bool offersFreeSpin(DrivenGame& game)
{
    return game.shows("word_mianfei") && !game.shows("jindou");
}

} // namespace

/// The day's free spin lasts until it is spun, and what a spin wins is kept from the moment that the wheel starts, even
/// by a game that is killed while it turns.
TEST(PrizeWheelJourney, KeepsTheFreeSpinUntilItIsSpunAndThePrizeFromTheStart)
{
    const support::TempDir data;
    {
        DrivenGame game(data.path());
        game.enterLobby();
        game.press(kToWheel);
        EXPECT_TRUE(offersFreeSpin(game));
        game.press("back");
        EXPECT_EQ(game.quit(), 0);
    }
    {
        DrivenGame game(data.path());
        game.enterLobby();
        game.press(kToWheel);
        ASSERT_TRUE(offersFreeSpin(game)) << "looking at the wheel used nothing up";
        const PlayerGameData before = storedRecord(data);
        game.command("key enter");
        game.await([&] { return storedRecord(data) != before || game.shows("btn_LingQu"); });
        ASSERT_FALSE(game.shows("btn_LingQu")) << "nothing was saved while the wheel turned";
        ::kill(game.processId(), SIGKILL);
        game.quit();
    }
    const PlayerGameData kept = storedRecord(data);
    EXPECT_TRUE(kept.gold > 0 || kept.daShengLevel + kept.zhuZhuXiaLevel == 1) << "the prize: " << kept.toText();

    DrivenGame game(data.path());
    game.enterLobby();
    EXPECT_EQ(game.textOf("Main_TextGold"), std::to_string(kept.gold));
    game.press(kToWheel);
    EXPECT_TRUE(game.shows("jindou") && !game.shows("word_mianfei")) << "the day's free spin is spun";
    EXPECT_EQ(game.quit(), 0);
}
