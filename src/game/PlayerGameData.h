#pragma once

#include <string>
#include <string_view>

/// The player record: all that the player has earned. It lives on the game server and travels as a whole, in its text
/// form. A level of 0 means that the hero or part is not owned.
struct PlayerGameData {
    int gold = 0;
    int tamsuLevel = 0;
    int zhuZhuXiaLevel = 0;
    int daShengLevel = 0;
    int gunLevel = 1;
    int armorLevel = 0;
    int grenadeLevel = 0;
    int rocketLevel = 0;
    int baseWeaponLevel = 1;
    int baseLifeLevel = 1;
    int baseLeafLevel = 1;
    int baseTeamLevel = 1;
    std::string progressText = "0"; ///< One digit for each entry of the progress.
    int lastFreeSpinDay = 0;        ///< Day of the month.

    /// "sn=0;mny=0;hd=0;…"
    std::string toText() const;
    /// Fields whose keys the text lacks keep their values.
    void readText(std::string_view text);

    bool operator==(const PlayerGameData&) const = default;
};
