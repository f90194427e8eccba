// The plug is pulled at random moments. For a longer or another stretch:
//   PELLIQUO_SEED=7 PELLIQUO_KILLS=100 build/check/journeys_tests --gtest_filter='KilledGame.*'

#include "game/GameData.h"
#include "journeys/FlakyLink.h"
#include "journeys/Stretch.h"
#include "net/ProtocolLogic.h"
#include "net/wire/AccountMessages.h"
#include "support/DrivenGame.h"
#include "support/OnlineTest.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

using namespace support;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Shared by the random choices here, and drawn from on the test's own thread only, so a seed gives
// the same choices again.
std::mt19937 dice(journeySeed());

Clock::duration upTo(Clock::duration most)
{
    return Clock::duration(std::uniform_int_distribution<Clock::rep>(0, most.count())(dice));
}

/// Zero if it has none.
int childOf(int process)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        int id = 0;
        int parent = 0;
        std::string name;
        std::string state;
        // A stat entry begins with the process id, name, state and parent id. Entries of /proc
        // that are no process have nothing to read there and are passed over.
        if (std::ifstream(entry.path() / "stat") >> id >> name >> state >> parent && parent == process)
            return id;
    }
    return 0;
}

using KilledServer = OnlineTest;

TEST_F(KilledServer, HoldsTheLastSaveThatItAnswered)
{
    FlakyLink link(config);
    int answered = 0;
    quxanta::ProtocolLogic::getInstance()->addProtocolDelegate(this, [&](int id, std::string_view body) {
        if (const auto notice = wire::decode<ToolMobile::NoticeAward>(id, body))
            answered = PlayerGameData::fromText(notice->text2).gold;
    });

    std::optional<ServerProcess> restarted;
    for (long kills = settingOr("PELLIQUO_KILLS", 10); kills > 0; --kills) {
        ASSERT_TRUE(logIn());
        // The victim and the pause are settled before the thread starts, so it touches neither the
        // dice nor the optional server.
        const std::jthread killer([victim = (restarted ? *restarted : server).processId(), pause = upTo(100ms)] {
            std::this_thread::sleep_for(pause);
            ::kill(victim, SIGKILL);
        });
        // Each frame asks for another save, until the killed server's link is seen to be gone.
        while (quxanta::ProtocolLogic::getInstance()->getLinkState() == GSL_LINK_OK) {
            GameData::getInstance()->addMoney(1);
            runFrames();
        }
        // Ends the old server process object first, then starts a new server on the same data and
        // points the link at it.
        link.leadTo(restarted.emplace(serverData.path()).configFolder());
        // More gold than answered is fine, since a save may be stored and its answer lost.
        ASSERT_GE(storedRecord().gold, answered);
    }
    EXPECT_GT(answered, 0);
}

/// The whole game as a player starts it, and the gold that they buy in it.
class KilledGame : public testing::Test {
protected:
    /// Lets `play` go on until the game is killed. Half of the time its server is killed too; else it is left behind.
    static void killDuring(DrivenGame& game, Clock::duration pause, const std::function<void()>& play)
    {
        std::atomic<bool> killed = false;
        // The flag is raised before the kill, so an error that the kill causes is never mistaken
        // for a failure. The server has to be looked up while the game lives, because an orphan
        // gets a new parent.
        const std::jthread killer([&, withServer = dice() % 2 == 0] {
            std::this_thread::sleep_for(pause);
            killed = true;
            if (const int server = childOf(game.processId()); server && withServer)
                ::kill(server, SIGKILL);
            ::kill(game.processId(), SIGKILL);
        });
        try {
            play();
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(killed) << error.what();
        }
    }

    /// The server stores a save before it answers.
    int storedGold() const { return storedRecordIn(data.path() + "/server").gold; }

    void killWhileStarting()
    {
        DrivenGame game(data.path());
        killDuring(game, upTo(timeToLogIn), [&] { game.enterLobby(); });
    }

    /// Sees that nothing is lost, and goes on buying until the end.
    void killWhileBuying()
    {
        DrivenGame game(data.path());
        game.enterLobby();
        ASSERT_GE(std::stoi(game.textOf("Main_TextGold")), savedGold);
        game.press("right up enter right right");

        // Takes the earlier gold by value, as savedGold changes with every poll. Thus savedGold
        // holds the last stored amount even when the kill breaks off the wait.
        const auto buyMore = [&, this](int before) {
            game.await([&] {
                game.command("key enter");
                return (savedGold = storedGold()) > before;
            });
        };
        // One purchase is seen through before the killer starts, so each round has something to
        // lose.
        buyMore(savedGold);
        killDuring(game, upTo(2s), [&] {
            while (true)
                buyMore(savedGold);
        });
    }

    TempDir data;
    Clock::duration timeToLogIn{};
    int savedGold = 0;
};

TEST_F(KilledGame, StartsAgainWithWhatWasSaved)
{
    {
        const TempDir other;
        const auto start = Clock::now();
        DrivenGame game(other.path());
        game.awaitShown("Login_Text");
        // Measured in a folder of its own, with a second to spare, so that kills fall anywhere
        // within a normal start.
        timeToLogIn = Clock::now() - start + 1s;
    }
    // Each round kills twice, so the number of rounds is half the setting, rounded up: 4 kills
    // take 2 rounds, and 7 take 4.
    for (long rounds = (settingOr("PELLIQUO_KILLS", 4) + 1) / 2; rounds > 0 && !HasFailure(); --rounds) {
        killWhileStarting();
        killWhileBuying();
    }
    DrivenGame game(data.path());
    game.enterLobby();
    EXPECT_GE(std::stoi(game.textOf("Main_TextGold")), savedGold);
    EXPECT_EQ(game.quit(), 0);
}

} // namespace
