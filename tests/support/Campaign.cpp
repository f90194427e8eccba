#include "support/Campaign.h"

#include "battle/CellSceneGame.h"
#include "engine/core/Random.h"
#include "tv/TvControl.h"

namespace support {
namespace {

/// The levels that rise before a pass, in the record's text form, and the hero who goes along.
struct Preparation {
    const char* upgrades;
    GameData::HeroType hero;
};

constexpr auto kVazoDo = GameData::VazoDo;
constexpr auto kTamsu = GameData::Tamsu;

// eg gun, ea armour, egd grenade, er rocket; bw, bli, ble, bt the base's weapon, life, leaves and team; hd, hz, hs the
// heroes. The treasure boxes' gifts arrive before passes 5, 10 and 15.
constexpr Preparation kPreparations[] = {
    {"", kVazoDo}, // normal 1
    {"", kVazoDo},
    {"", kVazoDo},
    {"ble=2", kVazoDo},
    {"eg=2;ea=1;bt=2", kVazoDo}, // 5
    {"bt=3;bw=2", kVazoDo},
    {"ble=3", kVazoDo},
    {"ble=4;bli=2", kVazoDo},
    {"bw=3;bli=3", kVazoDo},
    {"ea=2;egd=1;bt=5", kVazoDo}, // 10
    {"ble=5", kVazoDo},
    {"ble=6", kVazoDo},
    {"bw=4;bli=4", kVazoDo},
    {"eg=3", kVazoDo},
    {"egd=2;er=1;hd=1", kTamsu}, // 15
    {"ble=7", kTamsu},
    {"", kTamsu}, // hard 1
    {"", kTamsu},
    {"", kTamsu},
    {"", kTamsu},
    {"eg=5;ea=4", kTamsu}, // 5
    {"", kTamsu},
    {"", kTamsu},
    {"bt=7", kTamsu},
    {"bw=6;bli=6", kTamsu},
    {"ea=6;egd=4", kTamsu}, // 10
    {"eg=6", kTamsu},
    {"", kTamsu},
    {"bw=7;bli=7", kTamsu},
    {"hd=2", kTamsu},
    {"egd=6;er=3;ble=9", kTamsu}, // 15
    {"eg=7;ble=10", kTamsu},
};

} // namespace

void Stage::start(long seed) const
{
    if (CellSceneGame* last = CellSceneGame::current())
        last->deleteCellSceneGame();
    GameData& data = *GameData::getInstance();
    data.playerRecord = record;
    data.currentPass = pass;
    data.isNormalMode = isNormalMode;
    data.currentHero = hero;
    Tv::TvControl::getInstance(); // it teaches the layout loader the focus widgets
    vela2d::seedRandom(seed);
    CellSceneGame::getInstance()->start();
}

Outcome Stage::play(long seed, ScriptedPlayer::Effort effort) const
{
    GameData::getInstance()->passProgress.fill(0);
    start(seed);
    if (effort == ScriptedPlayer::Effort::Plays)
        return ScriptedPlayer().play();
    // Only a defence's clock could hand a win to someone who sends no squad.
    constexpr int kOpeningAndSomeMore = 20;
    return ScriptedPlayer(effort).play(static_cast<float>(CellSceneGame::current()->passTime + kOpeningAndSomeMore));
}

std::ostream& operator<<(std::ostream& out, const Stage& stage)
{
    return out << (stage.isNormalMode ? "Normal" : "Hard") << stage.pass;
}

std::vector<Stage> campaign()
{
    std::vector<Stage> stages;
    PlayerGameData record;
    for (const auto& [upgrades, hero] : kPreparations) {
        const auto index = static_cast<int>(stages.size());
        record.readText(upgrades);
        stages.push_back({index % GameData::kPassCount + 1, index < GameData::kPassCount, record, hero});
    }
    return stages;
}

} // namespace support
