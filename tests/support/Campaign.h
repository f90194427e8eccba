#pragma once

#include "game/GameData.h"
#include "support/ScriptedPlayer.h"

#include <ostream>
#include <vector>

namespace support {

/// One battle of the campaign, and what a player is expected to bring to it.
struct Stage {
    int pass = 1;
    bool isNormalMode = true;
    PlayerGameData record;
    GameData::HeroType hero = GameData::VazoDo;

    /// The same battle for someone who has bought nothing.
    Stage withStartingRecord() const { return {pass, isNormalMode}; }

    /// Sets the data store up and starts the battle, as the menus do.
    void start(long seed = 1) const;
    Outcome play(long seed = 1, ScriptedPlayer::Effort effort = ScriptedPlayer::Effort::Plays) const;
};

/// "Normal1" to "Hard16".
std::ostream& operator<<(std::ostream& out, const Stage& stage);

/// The sixteen normal passes, then the hard ones. The tables are balanced against these records.
std::vector<Stage> campaign();

} // namespace support
