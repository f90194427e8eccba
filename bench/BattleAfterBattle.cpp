#include "FrameClock.h"
#include "ProcessMemory.h"
#include "SoftwareScreen.h"
#include "battle/CellSceneGame.h"
#include "engine/audio/AudioEngine.h"
#include "support/Campaign.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

constexpr int kBattles = 50;
constexpr int kFirstCounted = 5;
/// Enough to upload every picture that a battle shows, at a tenth of the cost of drawing them all.
constexpr int kDrawEvery = 10;

/// After the result has come up, as the lobby would open.
void leave()
{
    constexpr float kResultSeconds = 3;
    support::GameTest::runSeconds(kResultSeconds);
    CellSceneGame::current()->deleteCellSceneGame();
    support::GameTest::runEmptyScene();
    support::GameTest::runFrames(2); // the last frame of the battle's scene ends
}

/// The aim: from the fifth battle to the fiftieth, through the campaign in its order, the game grows by at most 2 MB.
/// It is measured between battles. What the first visit of a land, a hero or a boss leaves in the caches counts; a
/// round later, the same pass shows what is left of the rest.
void battleAfterBattle(benchmark::State& state)
{
    const support::Device device;
    vela2d::AudioEngine::getInstance()->onEffect = nullptr; // the device would note down every sound
    const std::vector<support::Stage> campaign = support::campaign();
    const auto sameAsTheLast = kBattles - static_cast<int>(campaign.size()); // a round of the campaign earlier
    SoftwareScreen screen;
    const FrameClock clock(screen, kDrawEvery);
    for (auto _ : state) {
        double resident = 0;
        double heap = 0;
        double residentARoundEarlier = 0;
        double heapARoundEarlier = 0;
        for (int battle = 1; battle <= kBattles; ++battle) {
            campaign[(battle - 1) % campaign.size()].play(battle);
            leave();
            std::cerr << "after battle " << battle << ": " << residentMegabytes() << " MB resident, "
                      << residentAnonymousMegabytes() << " MB of it not from files, " << heapMegabytes()
                      << " MB in the heap\n";
            if (battle == kFirstCounted) {
                resident = residentMegabytes();
                heap = heapMegabytes();
            }
            if (battle == sameAsTheLast) {
                residentARoundEarlier = residentMegabytes();
                heapARoundEarlier = heapMegabytes();
            }
        }
        state.counters = {{"MB_resident_growth", residentMegabytes() - resident},
                          {"MB_heap_growth", heapMegabytes() - heap},
                          {"MB_resident_at_5", resident},
                          {"MB_resident_growth_in_a_round", residentMegabytes() - residentARoundEarlier},
                          {"MB_heap_growth_in_a_round", heapMegabytes() - heapARoundEarlier}};
    }
}
BENCHMARK(battleAfterBattle)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
