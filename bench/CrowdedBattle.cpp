#include "CrowdedBattle.h"

#include "battle/CellSceneGame.h"
#include "battle/worms/WormLayer.h"
#include "engine/core/Random.h"
#include "support/Campaign.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr std::array kOurBodies{"12113", "12114", "11234"};
constexpr std::array kTheirBodies{"12135", "12148", "12367"};
constexpr float kEndlessLife = 1e9;

void enlist(WormLayer& layer, const std::shared_ptr<Worm>& squad)
{
    layer.addChild(squad);
    squad->wormStartAttack();
    squad->hp = squad->maxHp = kEndlessLife;
    const auto fromCentre = static_cast<float>(50 + vela2d::randomBelow(300));
    squad->setPositionX(squad->scene.mapWidth / 2 - squad->facing() * fromCentre);
}

double millisecondsAFrame(int squadsASide)
{
    constexpr int kFrames = 1500;
    startCrowdedBattle(squadsASide);
    const auto start = std::chrono::steady_clock::now();
    support::GameTest::runFrames(kFrames);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
}

/// The aims: at most 1 ms a frame for 40 squads a side, and at most 5 times what 10 a side take.
void crowdedBattleLogic(benchmark::State& state)
{
    const support::Device device;
    double many = INFINITY;
    double few = INFINITY;
    for (auto _ : state) { // the best round is the one that other programs disturbed least
        many = std::min(many, millisecondsAFrame(40));
        few = std::min(few, millisecondsAFrame(10));
    }
    state.counters = {{"ms_40_a_side", many}, {"ms_10_a_side", few}, {"ratio", many / few}};
}
BENCHMARK(crowdedBattleLogic)->Iterations(5)->Unit(benchmark::kSecond);

} // namespace

void startCrowdedBattle(int squadsASide)
{
    // A breakout, since no reinforcements arrive there.
    support::Stage stage{.pass = 2};
    stage.record.readText("eg=10;ea=5;egd=10;er=10;bt=10");
    stage.start();
    CellSceneGame& battle = *CellSceneGame::current();
    support::ScriptedPlayer().playUntil([&] { return battle.takesOrders; });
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
