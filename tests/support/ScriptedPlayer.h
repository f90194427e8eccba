#pragma once

#include "engine/input/KeyCode.h"

#include <functional>

class CellSceneGame;

namespace support {

/// How a battle went.
struct Outcome {
    enum Result { Undecided, Won, Lost };

    Result result = Undecided;
    int stars = 0;
    int seconds = 0; ///< Of fighting.

    bool operator==(const Outcome&) const = default;
};

/// Plays the running battle like a steady but unimaginative person: with the remote control alone, at four keys a
/// second, and knowing only what the screen shows. It sends the longest squad it may whenever the leaves allow, casts
/// the hero's skill as soon as there is something to use it on, follows the tutorial and spends no gold.
class ScriptedPlayer {
public:
    enum class Effort { Plays, OnlyWatches };

    explicit ScriptedPlayer(Effort effort = Effort::Plays) : effort(effort) {}

    /// Until the result screen is up, for at most that much game time.
    Outcome play(float seconds = 400);
    /// False if the battle ended or the time ran out first. `done` is asked after every frame.
    bool playUntil(const std::function<bool()>& done, float seconds = 400);

private:
    /// `None` while there is nothing to do.
    vela2d::KeyCode decide(const CellSceneGame& battle);
    vela2d::KeyCode command(const CellSceneGame& battle);

    Effort effort;
    int partsTried = 0;       ///< For the squad that is being built.
    bool triedRepeat = false; ///< The last key asked for the last squad again.
};

} // namespace support
