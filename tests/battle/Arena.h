#pragma once

#include "battle/CellSceneGame.h"
#include "battle/bases/JiDi.h"
#include "battle/worms/WormLayer.h"
#include "support/Campaign.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <fenv.h>

/// While it lives, a division of a real number by zero stops the test with a signal, as one of integers always does.
/// The sanitizers would let it pass as an infinity, or as 0 / 0 that is no number at all.
struct TrapsDivisionByZero {
    static constexpr int kTraps = FE_DIVBYZERO | FE_INVALID;
    TrapsDivisionByZero() { feenableexcept(kTraps); }
    ~TrapsDivisionByZero() { fedisableexcept(kTraps); }
    TrapsDivisionByZero(const TrapsDivisionByZero&) = delete;
    TrapsDivisionByZero& operator=(const TrapsDivisionByZero&) = delete;
};

/// A battle on the real layouts but with tables of round figures, so that balancing the game breaks no test of its
/// rules. Unless a test says otherwise the enemy sends nothing, and the bases neither shoot nor mend.
class Arena : public support::GameTest {
protected:
    Arena();

    /// Replaces the attributes and groups of the pass that `open` plays.
    void writePass(std::string_view attributes, std::string_view groups = "");
    /// Adds rows to the base parameters; call it before anything asks for the data store.
    void writeParameters(std::string_view rows);

    /// Starts a battle with these changes to a record that owns every part, and plays until it takes orders.
    void open(std::string_view upgrades = "", GameData::HeroType hero = GameData::VazoDo, int pass = 2);

    /// A squad that stands at `x` until it is hit or told to walk.
    vela2d::NodeRef<Worm> ours(std::string_view body, float x);
    vela2d::NodeRef<Worm> theirs(std::string_view body, float x, bool isSuper = false);

    static CellSceneGame& battle() { return *CellSceneGame::current(); }
    static GameData& store() { return *GameData::getInstance(); }
    static float lost(const Worm* worm) { return worm->maxHp - worm->hp; }
    int timesHeard(std::string_view effect) const;
    /// Of the nodes on the screen with this name.
    static int countShown(std::string_view name);

private:
    std::string pass = R"(PassModel="1" MapNode="2">)";
};
