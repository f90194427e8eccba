/*
 * Plays the game from launch through four battles and the menus, and reports its slowest frames
 * and its peak memory. Each run is a forked child: it starts Java, stores a player's record,
 * plays, and writes its figures as text into a pipe, which the parent parses. The journey sets
 * `clock.where` before each leg, so a slow frame can be named. A step that fails throws through
 * `expect`; the child sends the message back, and the parent throws it again to end the benchmark.
 */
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

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

namespace {

using support::GameTest;

/// The whole game in this process, Java too, against a local server of its own.
class OnlineDevice : public support::OnlineTest {
    // GoogleTest leaves this pure virtual; the empty body lets the fixture be created as a plain
    // object, outside a test.
    void TestBody() override {}
};

/// One pass in each land, the bosses' among them, for a player who has won the first twelve.
constexpr std::array kPasses{"Pass_4", "Pass_8", "Pass_12", "Pass_13"};
constexpr int kFramesForAKey = 15;
/// Begins the answer of a journey that lost its way.
constexpr std::string_view kLost = "lost ";

/// Throws what went wrong, so that the benchmark reports where the journey lost its way.
void expect(bool done, const std::string& what)
{
    // A failed GoogleTest assertion sets a flag and need not throw, so it is looked up here as
    // well as `done`.
    if (!done || testing::Test::HasFailure())
        throw std::runtime_error(what);
}

/// Twelve passes won with three stars, and the hard mode's guide seen.
std::string progressOfAMiddlingPlayer()
{
    constexpr int kWon = 12;
    constexpr std::size_t kDigits = 41;
    // Twelve threes and 29 zeros, 41 digits in all; the guide's digit is then overwritten in
    // place.
    std::string progress = std::string(kWon, '3') + std::string(kDigits - kWon, '0');
    progress[GameData::kHardGuideSeen] = '1';
    return progress;
}

void open(const std::string& control)
{
    support::choose(control);
    GameTest::runSeconds(0.5f);
    // With `true`, only a failure noted by the helpers can make this throw.
    expect(true, "cannot open " + control);
}

void launchIntoLobby(FrameClock& clock)
{
    clock.where = "the launch";
    expect(clock.runAtRealPace(
               [] {
                   // Both must hold: logged in, and the login's layout gone from the screen.
                   return quxanta::CellLogin::getInstance()->isLoggedIn() &&
                          !quxanta::CellUiLogin::getInstance()->getLayout();
               },
               60),
           "no login");
    clock.where = "the film and the title";
    int frame = 0;
    expect(clock.runAtRealPace(
               [&] {
                   // Looked up before a key is sent, so no Enter is posted once the text is up.
                   // Until then one goes out on frames 15, 30, 45 and so on.
                   if (GameTest::shown("Main_TextGold"))
                       return true;
                   if (++frame % kFramesForAKey == 0)
                       vela2d::EventDispatcher::getInstance()->postKey(support::kEnter);
                   return false;
               },
               60),
           "no lobby");
    clock.where = "the lobby";
    // The condition never holds, so this simply lets two seconds pass at real pace, and its false
    // answer is expected.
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
    // A battle that is not won is only reported; the journey goes on, as its frames count all the
    // same.
    const support::Outcome outcome = support::ScriptedPlayer().play();
    std::cerr << pass << (outcome.result == support::Outcome::Won ? " won" : " not won") << " after " << outcome.seconds
              << " s\n";
    // Frames after the battle has ended are counted with the others, though they still carry the
    // battle's name.
    GameTest::runSeconds(3);
    clock.where = "the way back from " + pass;
    expect(findTheLobby(), "no way back from " + pass);
}

void visitMenus(FrameClock& clock)
{
    // Each visit must end in the lobby, because the next one begins with a control chosen there.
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
    // These seconds are run as frames, so whatever the wheel shows between the two choices is
    // timed too.
    GameTest::runSeconds(7);
    support::choose("btn_LingQu");
    expect(findTheLobby(), "no way back from the prize wheel");

    clock.where = "the store";
    open("btnStore");
    expect(findTheLobby(), "no way back from the store");
}

/// What one journey measured.
struct Figures {
    FrameClock::Slowest battleFrame;
    FrameClock::Slowest otherFrame;
    double peakMegabytes = 0;
};

Figures play()
{
    // The order matters at the end as well: the clock is destroyed first, then the screen it
    // refers to, then the application.
    const std::unique_ptr<vela2d::Application> application = createApplication();
    application->applicationDidFinishLaunching();
    SoftwareScreen screen;
    FrameClock clock(screen);
    launchIntoLobby(clock);
    for (const char* pass : kPasses)
        fight(clock, pass);
    visitMenus(clock);
    // Read in the child, since the peak is that of the process that asks.
    return {clock.battleFrame, clock.otherFrame, peakResidentMegabytes()};
}

/// Java starts once in a process, so each journey has one of its own, which hands its figures back through a pipe.
Figures playInAProcessOfItsOwn(const OnlineDevice& device)
{
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        throw std::runtime_error("no pipe");
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == -1)
        throw std::runtime_error("no process for the journey");
    if (child == 0) {
        close(pipeEnds[0]);
        std::ostringstream answer;
        try {
            support::startJvm(device.data.path(), device.data.path()); // the server knows the device by its Java side
            support::registerSysFunc();
            device.storeRecord({.gold = 300,
                                .gunLevel = 20,
                                .baseLeafLevel = 5,
                                .baseTeamLevel = 5,
                                .progressText = progressOfAMiddlingPlayer()});
            // The same seed for every journey, so that runs can be compared.
            vela2d::seedRandom(1);
            const Figures figures = play();
            // One line for each kind of frame, such as "41.5 38.2 900 the map, frame 120". The
            // place comes last because it contains spaces.
            for (const FrameClock::Slowest& slowest : {figures.battleFrame, figures.otherFrame})
                answer << slowest.milliseconds << ' ' << slowest.processorMilliseconds << ' ' << slowest.frames << ' '
                       << slowest.where << '\n';
            answer << figures.peakMegabytes << '\n';
        } catch (const std::exception& lost) {
            answer << kLost << lost.what() << '\n';
        }
        const std::string text = answer.str();
        const bool written = write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        std::fflush(nullptr);
        // Leaves without running the destructors and exit handlers copied from the parent, which
        // is why the streams are flushed by hand just before.
        std::_Exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // As long as the parent held this end open, `read` would never report the end and the loop
    // below would hang.
    close(pipeEnds[1]);
    std::string text;
    std::array<char, 1 << 12> chunk{};
    for (ssize_t count = 0; (count = read(pipeEnds[0], chunk.data(), chunk.size())) > 0;)
        text.append(chunk.data(), count);
    close(pipeEnds[0]);
    // Waited for only after reading, so a child with a full pipe can finish writing.
    waitpid(child, nullptr, 0);

    // Nothing at all means that the child ended before it could answer, for instance in a crash.
    if (text.starts_with(kLost) || text.empty())
        throw std::runtime_error(text.empty() ? "the journey ended early" : text.substr(kLost.size()));
    std::istringstream answer(text);
    Figures figures;
    for (FrameClock::Slowest* slowest : {&figures.battleFrame, &figures.otherFrame}) {
        // `std::ws` swallows the space after the count, so that `getline` starts at the first
        // letter of the place.
        answer >> slowest->milliseconds >> slowest->processorMilliseconds >> slowest->frames >> std::ws;
        std::getline(answer, slowest->where);
    }
    answer >> figures.peakMegabytes;
    return figures;
}

/// The least of the runs: a frame that is slow in every one is the game's fault, one that is slow once may be the
/// machine's.
void keepTheQuicker(FrameClock::Slowest& kept, const FrameClock::Slowest& other)
{
    // Slowest frames of 40, 35 and 38 ms in three runs leave 35, with its place and counts.
    if (other.milliseconds < kept.milliseconds)
        kept = other;
}

/// The aims: no frame of a battle takes over 33 ms and no change of screen over 100 ms, drawn on the software
/// renderer; and the whole journey, with Java, holds at most 130 MB.
void wholeJourney(benchmark::State& state)
{
    const OnlineDevice device;
    // Set before the fork, so every child inherits it.
    vela2d::AudioEngine::getInstance()->onEffect = nullptr;
    // Only `milliseconds` starts at infinity, so the first journey replaces both. The peak goes
    // the other way and keeps the largest.
    Figures least{{INFINITY}, {INFINITY}};
    double peak = 0;
    for (auto _ : state) {
        try {
            const Figures figures = playInAProcessOfItsOwn(device);
            keepTheQuicker(least.battleFrame, figures.battleFrame);
            keepTheQuicker(least.otherFrame, figures.otherFrame);
            peak = std::max(peak, figures.peakMegabytes);
            std::cerr << "slowest battle frame: " << figures.battleFrame.milliseconds << " ms in "
                      << figures.battleFrame.where << "\nslowest other frame: " << figures.otherFrame.milliseconds
                      << " ms in " << figures.otherFrame.where << '\n';
        } catch (const std::exception& lost) {
            // One lost journey ends the benchmark, and no counters are set.
            state.SkipWithError(lost.what());
            return;
        }
    }
    state.counters = {{"ms_slowest_battle_frame", least.battleFrame.milliseconds},
                      {"ms_slowest_battle_frame_cpu", least.battleFrame.processorMilliseconds},
                      {"ms_slowest_other_frame", least.otherFrame.milliseconds},
                      {"ms_slowest_other_frame_cpu", least.otherFrame.processorMilliseconds},
                      {"battle_frames", static_cast<double>(least.battleFrame.frames)},
                      {"other_frames", static_cast<double>(least.otherFrame.frames)},
                      {"MB_peak", peak}};
    state.SetLabel("slowest battle frame in " + least.battleFrame.where + "; other in " + least.otherFrame.where);
}
BENCHMARK(wholeJourney)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
