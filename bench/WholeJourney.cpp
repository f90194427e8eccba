#include "FrameClock.h"
#include "ProcessMemory.h"
#include "SoftwareScreen.h"
#include "app/PelliquoApplication.h"
#include "battle/CellSceneGame.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "game/GameData.h"
#include "journeys/WayOut.h"
#include "net/CellLogin.h"
#include "net/CellUiLogin.h"
#include "support/Arrows.h"
#include "support/Jvm.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

using support::GameTest;

/// The whole game in this process, Java too, against a local server of its own.
class OnlineDevice : public support::OnlineTest {
    void TestBody() override {}
};

/// One pass in each land, the bosses' among them, for a player who has won the first twelve.
constexpr std::array kPasses{"Pass_4", "Pass_8", "Pass_12", "Pass_13"};
constexpr int kFramesForAKey = 15;

/// Throws what went wrong, so that the benchmark reports where the journey lost its way.
void expect(bool done, const std::string& what)
{
    if (!done || testing::Test::HasFailure())
        throw std::runtime_error(what);
}

/// Twelve passes won with three stars, and the hard mode's guide seen.
std::string progressOfAMiddlingPlayer()
{
    constexpr int kWon = 12;
    constexpr std::size_t kDigits = 41;
    std::string progress = std::string(kWon, '3') + std::string(kDigits - kWon, '0');
    progress[GameData::kHardGuideSeen] = '1';
    return progress;
}

void open(const std::string& control)
{
    support::choose(control);
    GameTest::runSeconds(0.5f);
    expect(true, "cannot open " + control);
}

void launchIntoLobby(FrameClock& clock)
{
    clock.where = "the launch";
    expect(clock.runAtRealPace(
               [] {
                   return quxanta::CellLogin::getInstance()->isLoggedIn() &&
                          !quxanta::CellUiLogin::getInstance()->getLayout();
               },
               60),
           "no login");
    clock.where = "the film and the title";
    int frame = 0;
    expect(clock.runAtRealPace(
               [&] {
                   if (GameTest::shown("Main_TextGold"))
                       return true;
                   if (++frame % kFramesForAKey == 0)
                       vela2d::EventDispatcher::getInstance()->postKey(support::kEnter);
                   return false;
               },
               60),
           "no lobby");
    clock.where = "the lobby";
    clock.runAtRealPace([] { return false; }, 2);
}

void fight(FrameClock& clock, const std::string& pass)
{
    clock.where = "the map";
    open("DaTingProjectNode_KaiShi");
    open(pass);
    clock.where = "the briefing of " + pass;
    support::choose("btnStart");
    expect(CellSceneGame::current(), "no battle on " + pass);
    clock.where = "the battle on " + pass;
    const support::Outcome outcome = support::ScriptedPlayer().play();
    std::cerr << pass << (outcome.result == support::Outcome::Won ? " won" : " not won") << " after " << outcome.seconds
              << " s\n";
    GameTest::runSeconds(3);
    clock.where = "the way back from " + pass;
    expect(findTheLobby(), "no way back from " + pass);
}

void visitMenus(FrameClock& clock)
{
    clock.where = "the upgrades";
    open("btnUpGrade");
    open("up_btnJiDi");
    support::choose("WuQi/up_btnBuy");
    GameTest::press(support::kBack);
    expect(findTheLobby(), "no way back from the upgrades");

    clock.where = "the heroes";
    open("btnTouXiang");
    open("Button_UseTamsu");
    open("btn_BuyHero");
    open("huode_btnOK");
    support::choose("Button_UseTamsu");
    expect(findTheLobby(), "no way back from the heroes");

    clock.where = "the prize wheel";
    open("DaTingProjectNode_QianDao");
    support::choose("btn_choujiang");
    GameTest::runSeconds(7);
    support::choose("btn_LingQu");
    expect(findTheLobby(), "no way back from the prize wheel");

    clock.where = "the store";
    open("btnStore");
    expect(findTheLobby(), "no way back from the store");
}

/// The aims: no frame of a battle takes over 33 ms and no change of screen over 100 ms, drawn on the software
/// renderer; and the whole journey, with Java, holds at most 130 MB.
void wholeJourney(benchmark::State& state)
{
    const OnlineDevice device;
    vela2d::AudioEngine::getInstance()->onEffect = nullptr;
    support::startJvm(device.data.path(), device.data.path()); // the server knows the device by its Java side
    support::registerSysFunc();
    device.storeRecord({.gold = 300,
                        .gunLevel = 20,
                        .baseLeafLevel = 5,
                        .baseTeamLevel = 5,
                        .progressText = progressOfAMiddlingPlayer()});
    vela2d::seedRandom(1);
    const std::unique_ptr<vela2d::Application> application = createApplication();
    SoftwareScreen screen;
    for (auto _ : state) {
        application->applicationDidFinishLaunching();
        FrameClock clock(screen);
        try {
            launchIntoLobby(clock);
            for (const char* pass : kPasses)
                fight(clock, pass);
            visitMenus(clock);
        } catch (const std::exception& lost) {
            state.SkipWithError(lost.what());
            return;
        }
        state.counters = {{"ms_slowest_battle_frame", clock.battleFrame.milliseconds},
                          {"ms_slowest_other_frame", clock.otherFrame.milliseconds},
                          {"battle_frames", static_cast<double>(clock.battleFrame.frames)},
                          {"other_frames", static_cast<double>(clock.otherFrame.frames)},
                          {"MB_peak", peakResidentMegabytes()}};
        std::cerr << "slowest battle frame: " << clock.battleFrame.where
                  << "\nslowest other frame: " << clock.otherFrame.where << '\n';
    }
}
BENCHMARK(wholeJourney)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
