// Somebody who presses keys without looking, on a bad network. For a longer or another stretch:
//   PELLIQUO_SEED=7 PELLIQUO_KEYS=100000 build/check/journeys_tests --gtest_filter='*RandomKeys*/Middling'

#include "app/PelliquoApplication.h"
#include "battle/CellSceneGame.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "game/GameData.h"
#include "journeys/FlakyLink.h"
#include "journeys/Stretch.h"
#include "journeys/WayOut.h"
#include "net/CellLogin.h"
#include "support/Arrows.h"
#include "support/OnlineTest.h"
#include "support/Paths.h"
#include "support/PluginSide.h"
#include "tv/TvControl.h"

#include <fmt/format.h>

#include <atomic>
#include <random>

using namespace support;
using vela2d::Director;
using vela2d::WallClock;

namespace {

constexpr long kUsualKeys = 4000;
/// A run passes the title and the first login only once, so these keys meet more than their share of mishaps.
constexpr long kEarlyKeys = 200;
constexpr int kFramesPerSecond = 30;

struct Player {
    const char* name;
    const char* levels; ///< In the record's text form.
    const char* progress;
};

std::ostream& operator<<(std::ostream& out, const Player& player)
{
    return out << player.name;
}

constexpr Player kPlayers[] = {
    {"New", "", "0"},
    {"Middling", "mny=260;hd=1;eg=2;ea=2;bt=4;ble=4;bw=2;bli=2", "32312321200000000000000000000000100000000"},
    {"Complete", "mny=99999;hd=50;hz=50;hs=50;eg=30;ea=30;egd=30;er=30;bw=10;bli=10;ble=10;bt=10",
     "33333333333333333333333333333333111111110"},
};

/// Even chances never get far: back closes each menu and ends each battle too soon. So the keys come in moods.
struct Mood {
    std::array<int, 7> chances; ///< In the order of `kKeys`.
    int mostFramesBetweenKeys;
    int mostKeys;
};

constexpr std::array kKeys{kUp, kDown, kLeft, kRight, kEnter, kBack, kMenu};
constexpr Mood kFighting{{4, 1, 1, 1, 4, 0, 1}, 8, 1000};
constexpr Mood kMoods[] = {
    kFighting,
    {{1, 1, 1, 1, 1, 1, 1}, 0, 300}, // sitting on the remote
    {{1, 1, 1, 1, 3, 2, 1}, 3, 300}, // in and out
    {{4, 4, 4, 4, 5, 1, 1}, 1, 600}, // browsing
    {{4, 4, 4, 4, 5, 1, 1}, 40, 40}, // at leisure
};

class RandomKeys : public OnlineTest, public testing::WithParamInterface<Player> {
protected:
    void SetUp() override
    {
        vela2d::FileUtils::getInstance()->setRoots({config.path(), assetDir()});
        mayBeMissing = {"Logo_1.png"};
        PlayerGameData first;
        first.readText(GetParam().levels);
        first.progressText = GetParam().progress;
        storeRecord(first);
        if (oneIn(2))
            grantMonthCard();

        // The heartbeat's patience is measured on the wall clock, which must keep up with the game.
        WallClock::setSource([this] { return milliseconds.load(); });
        clock.everyFrame("tick", [this](float) { milliseconds += 1000 / kFramesPerSecond; });
        vela2d::seedRandom(journeySeed());
        application->applicationDidFinishLaunching();
    }

    void TearDown() override
    {
        WallClock::setSource(nullptr);
        if (HasFailure())
            shot(fmt::format("random-keys-{}-{}", GetParam().name, journeySeed()));
        fmt::print(
            "{} keys ({} in battle), {} frames: {} controls focused, {} battles decided, {} mishaps, {} ways out\n",
            keys, keysInBattle, Director::getInstance()->getTotalFrames(), focused.size(), battlesDecided, mishaps,
            waysOut);
    }

    int upTo(int most) { return std::uniform_int_distribution(0, most)(dice); }
    bool oneIn(int times) { return upTo(times - 1) == 0; }

    void pressKeys(const Mood& mood)
    {
        std::discrete_distribution which(mood.chances.begin(), mood.chances.end());
        for (const long last = std::min(keys + 1 + upTo(mood.mostKeys), keysWanted); keys < last; ++keys) {
            if (oneIn(keys < kEarlyKeys ? 20 : 150))
                causeMishap();
            if (oneIn(500))
                Director::getInstance()->capture();
            press(kKeys[which(dice)]); // one that quits changes nothing here, where no host is listening
            runFrames(upTo(mood.mostFramesBetweenKeys));

            ASSERT_TRUE(keysReachWhatIsInFront()) << "after key " << keys;
            ASSERT_GE(record.gold, 0) << "after key " << keys;
            takeNotes();
        }
    }

    void causeMishap()
    {
        ++mishaps;
        switch (upTo(3)) {
        case 0: return link.delay(upTo(kFramesPerSecond));
        case 1: return link.delay(upTo(40 * kFramesPerSecond));
        case 2: return link.cut(1 + upTo(3 * kFramesPerSecond));
        }
        application->applicationDidEnterBackground();
        runFrames(2);
        milliseconds += upTo(oneIn(2) ? 1000 : 60'000);
        application->applicationWillEnterForeground();
    }

    void takeNotes()
    {
        if (const vela2d::Node* focus = Tv::TvControl::getInstance()->getFocus())
            focused.insert(focus->getName());
        keysInBattle += CellSceneGame::current() != nullptr;
        const bool isDecided = CellSceneGame::current() && CellSceneGame::current()->ended;
        battlesDecided += !std::exchange(wasDecided, isDecided) && isDecided;
    }

    /// On a good network the lobby is never far, and by then the server has all that the player has earned.
    void comeHome()
    {
        link.mend();
        ASSERT_TRUE(findTheLobby()) << "stuck after key " << keys;
        ++waysOut;
        const auto isStored = [this] { return storedRecord() == record; };
        waitUntil([&] { return !quxanta::CellLogin::getInstance()->isLoggedIn() || isStored(); }, 10);
        if (quxanta::CellLogin::getInstance()->isLoggedIn()) {
            ASSERT_EQ(storedRecord().toText(), record.toText()) << "after key " << keys;
        }
    }

    PluginSide java;
    FlakyLink link{config};
    std::unique_ptr<vela2d::Application> application = createApplication();
    const PlayerGameData& record = GameData::getInstance()->playerRecord;
    std::mt19937 dice{journeySeed() ^ std::hash<std::string_view>()(GetParam().name)};
    std::atomic<std::int64_t> milliseconds = WallClock::milliseconds();
    vela2d::Timers clock;

    const long keysWanted = settingOr("PELLIQUO_KEYS", kUsualKeys);
    long keys = 0;
    long keysInBattle = 0;
    std::set<std::string> focused;
    bool wasDecided = false;
    int battlesDecided = 0;
    int mishaps = 0;
    int waysOut = 0;
};

TEST_P(RandomKeys, NeverCrashTheGameNorTrapThePlayer)
{
    while (keys < keysWanted) {
        ASSERT_NO_FATAL_FAILURE(pressKeys(kMoods[upTo(std::size(kMoods) - 1)]));
        if (oneIn(2))
            continue;
        ASSERT_NO_FATAL_FAILURE(comeHome());
        if (oneIn(3)) {
            choose("DaTingProjectNode_KaiShi"); // the map, which few keys would find
            ASSERT_NO_FATAL_FAILURE(pressKeys(kFighting));
        }
    }
    comeHome();
    EXPECT_GT(keysInBattle, 0) << "the keys did not get far enough to prove anything";
}

INSTANTIATE_TEST_SUITE_P(Record, RandomKeys, testing::ValuesIn(kPlayers), testing::PrintToStringParamName());

} // namespace
