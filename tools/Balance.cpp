// Prints docs/balance.md: how the scripted player fares in each battle of the campaign. tools/balance runs it.

#include "battle/CellSceneGame.h"
#include "support/Campaign.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using support::Outcome;
using support::Stage;
using Record = PlayerGameData;

// The introduction below says "five seeds" in words, so the two must be changed together.
constexpr int kSeeds = 5;

constexpr const char* kIntroduction = R"(# Balance

`tools/balance` writes this page; run it after changing a table in `assets/` or the expected upgrades in
`tests/support/Campaign.cpp`. The scripted player (`tests/support/ScriptedPlayer.h`) presses four keys a second and has
no tactics, so a person who thinks does better. It plays each battle with five seeds, and the time and stars are those
of its middle win. `./test` checks one seed of each battle.

*Parts* are the levels of gun, armour, grenade and rocket; *base* those of weapon, life, leaves and team. *Spent* is
the gold that all upgrades so far have cost, less the treasure boxes' gifts. *Won* is what winning each earlier battle
once has paid; the rest comes from playing battles again, the daily free spin (29 gold on average) and the store.
)";

GameData& data()
{
    return *GameData::getInstance();
}

/// The price of the next level of one thing, for the record in the data store.
struct Upgrade {
    int Record::*level;
    // Takes no level: the price is worked out at the time of the call from the level then in the
    // data store.
    std::function<int()> price;
};

Upgrade bought(int Record::*level, int (GameData::*price)() const)
{
    return {level, [price] { return (data().*price)(); }};
}

// Base prices come from a table, read at the level already reached, so the step from level 2 to 3
// costs the entry for 2.
Upgrade bought(int Record::*level, LevelFigure BaseParameters::*price)
{
    return {level, [=] { return (data().baseParameters.*price).wholeAt(data().playerRecord.*level); }};
}

// Adds up the prices of all single steps between two records. Taking the gun from 2 to 4 costs its
// price at 2 plus its price at 3. A level that is not higher in the target costs nothing. The
// player record in the data store is overwritten on the way.
int costOfUpgrading(const Record& from, const Record& to)
{
    const Upgrade upgrades[] = {
        bought(&Record::tamsuLevel, &GameData::getTamsuUpLvPrice),
        bought(&Record::zhuZhuXiaLevel, &GameData::getZhuZhuXiaUpLvPrice),
        bought(&Record::daShengLevel, &GameData::getDaShengUpLvPrice),
        bought(&Record::gunLevel, &GameData::getGunUpLvPrice),
        bought(&Record::armorLevel, &GameData::getArmorUpLvPrice),
        bought(&Record::grenadeLevel, &GameData::getGrenadeUpLvPrice),
        bought(&Record::rocketLevel, &GameData::getRocketUpLvPrice),
        bought(&Record::baseWeaponLevel, &BaseParameters::weaponPrice),
        bought(&Record::baseLifeLevel, &BaseParameters::lifePrice),
        bought(&Record::baseLeafLevel, &BaseParameters::leafPrice),
        bought(&Record::baseTeamLevel, &BaseParameters::teamPrice),
    };
    int cost = 0;
    // Binds to the record in the data store, not to the argument. Raising a level here is what
    // makes the next price() call return the price of the following step.
    Record& record = data().playerRecord = from;
    for (const auto& [level, price] : upgrades)
        for (; record.*level < to.*level; ++(record.*level))
            cost += price();
    return cost;
}

/// The record after opening the treasure box, if any, that stands before this stage.
Record withBoxOpened(Record record, const Stage& stage)
{
    // The order matters, as each box gives to two neighbours: pass 5 to gun and armour, 10 to
    // armour and grenade, 15 to grenade and rocket. With a pass of 20, at() would throw.
    constexpr std::array kParts{&Record::gunLevel, &Record::armorLevel, &Record::grenadeLevel, &Record::rocketLevel};
    if (stage.pass % 5 == 0)
        for (const int part : {stage.pass / 5 - 1, stage.pass / 5})
            record.*kParts.at(part) += stage.isNormalMode ? 1 : 2;
    return record;
}

std::string heroOf(const Stage& stage)
{
    // Indexed by the hero's number, so the order must match that of the heroes. The leading 0 only
    // fills the first place.
    const std::array levels{0, stage.record.tamsuLevel, stage.record.zhuZhuXiaLevel, stage.record.daShengLevel};
    return stage.hero == GameData::VazoDo ? "none"
                                          : fmt::format("{} {}", GameData::heroName(stage.hero), levels.at(stage.hero));
}

const char* modeOf(int pass)
{
    // Asked first, so that a boss pass is called that whatever mode its pass data holds.
    if (CellSceneGame::isBossPass(pass))
        return "boss";
    const PassModel model = PassData::load(pass).passModel;
    return model == PassModel::Siege ? "siege" : model == PassModel::Breakout ? "breakout" : "defence";
}

std::string resultOf(const Stage& stage)
{
    std::vector<Outcome> wins;
    for (int seed = 1; seed <= kSeeds; ++seed)
        if (const Outcome outcome = stage.play(seed); outcome.result == Outcome::Won)
            wins.push_back(outcome);
    if (wins.empty())
        return "never wins";
    // Best win first: more stars, then less time. The stars are negated because the sort is
    // ascending.
    std::ranges::sort(wins, {}, [](const Outcome& win) { return std::pair(-win.stars, win.seconds); });
    // With five wins this is the third. With an even number it is the worse of the middle two: of
    // four, again the third.
    const Outcome& middle = wins[wins.size() / 2];
    // The stars are the fill of an empty string padded to a width of middle.stars, so 2 prints two
    // of them.
    return fmt::format("{}/{}, {} s, {:★>{}}", wins.size(), kSeeds, middle.seconds, "", middle.stars);
}

} // namespace

int main()
{
    const support::Device device;
    fmt::print("{}", kIntroduction);
    // These three carry over from one stage to the next and are not reset where the second table
    // begins, so the hard mode continues the totals of the normal one.
    Record previous;
    int spent = 0;
    int won = 0;
    for (const Stage& stage : support::campaign()) {
        if (stage.pass == 1)
            fmt::print("\n## {}\n\n| pass | mode | hero | parts | base | spent | won | with these | with the starting "
                       "record |\n"
                       "|---|---|---|---|---|---|---|---|---|\n",
                       stage.isNormalMode ? "Normal" : "Hard");
        const Record& r = stage.record;
        // The box is opened on the earlier record first, so the levels it gives are not counted as
        // bought. If it lifts the gun from 1 to 2 and this stage expects 3, only the step from 2
        // is paid.
        spent += costOfUpgrading(withBoxOpened(previous, stage), r);
        fmt::print("| {} | {} | {} | {} {} {} {} | {} {} {} {} | {} | {} | {} | {} |\n", stage.pass, modeOf(stage.pass),
                   heroOf(stage), r.gunLevel, r.armorLevel, r.grenadeLevel, r.rocketLevel, r.baseWeaponLevel,
                   r.baseLifeLevel, r.baseLeafLevel, r.baseTeamLevel, spent, won, resultOf(stage),
                   resultOf(stage.withStartingRecord()));
        // Added after the row is printed, so a row shows only what earlier battles have paid.
        won += data().passIntroduceNormal.at(stage.pass - 1).goldAward;
        previous = r;
    }
}
