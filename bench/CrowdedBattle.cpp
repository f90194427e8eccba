/*
 * Measures what a crowded battle costs each frame, once for its logic alone and once with drawing.
 * Both benchmarks first set up a device, then call `startCrowdedBattle`, which starts a stage,
 * empties its enemy layer and puts in squads with far more life than the shots can take. The first
 * runs frames without a screen, for two sizes of army. The second steps the director, draws while
 * recording, and replays the recorded calls as the yardstick. Both report the fastest of repeated
 * stretches.
 */
#include "CrowdedBattle.h"

#include "SoftwareScreen.h"

#include "battle/CellSceneGame.h"
#include "battle/worms/WormLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "support/Campaign.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// One digit for each part of a squad. The lists are used in turn, so squad 4 takes entry 4 % 3 =
// 1, "12114".
constexpr std::array kOurBodies{"12113", "12114", "11234"};
constexpr std::array kTheirBodies{"12135", "12148", "12367"};
// Below 2^24, so a float still tells this from one less, and a single point of damage shows when
// `hp` is compared with `maxHp`.
constexpr float kEndlessLife = 1e7;

void enlist(WormLayer& layer, const std::shared_ptr<Worm>& squad)
{
    layer.addChild(squad);
    squad->wormStartAttack();
    // Set after the squad has started, so that nothing written during the start remains, and
    // equal, so that only damage can part the two.
    squad->hp = squad->maxHp = kEndlessLife;
    // Facing decides the side: with a facing of 1 and a draw of 100, the squad stands 150 to the
    // left of the centre.
    const auto fromCentre = static_cast<float>(50 + vela2d::randomBelow(300));
    squad->setPositionX(squad->scene.mapWidth / 2 - squad->facing() * fromCentre);
}

/// Of several stretches, the fastest is the one that other programs disturbed least.
double millisecondsAFrame(int squadsASide)
{
    constexpr int kStretches = 5;
    constexpr int kFrames = 360; // a whole number of shots for every weapon
    startCrowdedBattle(squadsASide);
    std::chrono::duration<double, std::milli> fastest(INFINITY);
    // The battle is set up once and goes on through all five stretches, so the setup is never
    // timed.
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        const auto start = std::chrono::steady_clock::now();
        support::GameTest::runFrames(kFrames);
        fastest = std::min<decltype(fastest)>(fastest, std::chrono::steady_clock::now() - start);
    }
    return fastest.count() / kFrames;
}

/// The aims: at most 1 ms a frame for 40 squads a side, and at most 5 times what 10 a side take.
void crowdedBattleLogic(benchmark::State& state)
{
    const support::Device device;
    vela2d::AudioEngine::getInstance()->onEffect = nullptr; // the device would note down every shot
    double many = INFINITY;
    double few = INFINITY;
    for (auto _ : state) {
        many = std::min(many, millisecondsAFrame(40));
        few = std::min(few, millisecondsAFrame(10));
    }
    // The battle still current here is the last one started, that of 10 squads a side. A paused
    // battle or an unhurt enemy would mean that the times came from an idle scene; an empty enemy
    // layer counts as unhurt too.
    const auto isUnhurt = [](const Worm* worm) { return worm->hp == worm->maxHp; };
    if (CellSceneGame::current()->paused ||
        std::ranges::all_of(CellSceneGame::current()->enemyWormLayer->worms(), isUnhurt))
        state.SkipWithError("the armies were not fighting");
    state.counters = {{"ms_40_a_side", many}, {"ms_10_a_side", few}, {"ratio", many / few}};
}
BENCHMARK(crowdedBattleLogic)->Iterations(10)->Unit(benchmark::kSecond);

/// The aim: a whole frame of the crowded battle, its logic and its drawing, costs at most 1.5 times what the same
/// calls on the software renderer cost without the game.
void crowdedBattleFrame(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = 120;
    const support::Device device;
    vela2d::AudioEngine::getInstance()->onEffect = nullptr;
    // Started once, ahead of the loop, so all iterations time successive stretches of the same
    // fight.
    startCrowdedBattle(40);
    SoftwareScreen screen;
    std::chrono::duration<double, std::milli> fastestWhole(INFINITY);
    std::chrono::duration<double, std::milli> fastestBare(INFINITY);
    std::size_t calls = 0;
    for (auto _ : state) {
        Clock::duration whole{};
        Clock::duration bare{};
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = Clock::now();
            vela2d::Director::getInstance()->step();
            screen.drawAndRecordFrame();
            const auto drawn = Clock::now();
            // Replayed at once, before another step can free the textures. `drawn` ends the whole
            // frame and begins the bare one, so neither time contains the other.
            screen.replay();
            bare += Clock::now() - drawn;
            whole += drawn - start;
            calls += screen.recordedCalls();
        }
        fastestWhole = std::min<decltype(fastestWhole)>(fastestWhole, whole);
        fastestBare = std::min<decltype(fastestBare)>(fastestBare, bare);
    }
    // The times are of the fastest iteration, but the calls are an average over all: 240000 calls
    // in 10 iterations of 120 frames make 200.
    state.counters = {{"ms_whole_frame", fastestWhole.count() / kFrames},
                      {"ms_bare_replay", fastestBare.count() / kFrames},
                      {"calls_a_frame", static_cast<double>(calls) / kFrames / state.iterations()},
                      {"ratio", fastestWhole / fastestBare}};
}
BENCHMARK(crowdedBattleFrame)->Iterations(10)->Unit(benchmark::kSecond);

} // namespace

void startCrowdedBattle(int squadsASide)
{
    // A breakout, since no reinforcements arrive there.
    support::Stage stage{.pass = 2};
    stage.record.readText("eg=10;ea=5;egd=10;er=10;bt=10");
    stage.start();
    CellSceneGame& battle = *CellSceneGame::current();
    support::ScriptedPlayer().playUntil([&] { return battle.takesOrders; });
    // Only once the battle takes orders is the enemy layer emptied, so that the stage's own squads
    // there do not join the count.
    battle.enemyWormLayer->removeAllChildren();

    for (int index = 0; index < squadsASide; ++index) {
        const auto ours = Worm::create(Worm::_WormType::Player, battle);
        for (const char digit : std::string_view(kOurBodies[index % kOurBodies.size()]))
            ours->setPlayerBody(static_cast<Worm::_WormBody>(digit - '0'));
        enlist(*battle.playerWormLayer, ours);

        const auto theirs = Worm::create(Worm::_WormType::Enemy, battle);
        theirs->setEnemyBody(kTheirBodies[index % kTheirBodies.size()]);
        enlist(*battle.enemyWormLayer, theirs);
    }
    support::GameTest::runSeconds(5); // until all have closed in
}
