#pragma once

#include <cstddef>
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
    /// How often the record has been saved. Of two copies of one player's record, the one saved more often is newer.
    int saveCount = 0;
    /// Marks of the last paid orders whose gold went into this record, newest last, separated by ",". An order is
    /// credited only to a record that lacks its mark, so a copy of the device's data put back cannot credit it again.
    std::string creditedOrders;

    /// How many orders the record remembers: far more than can wait for their credit at one time.
    static constexpr std::size_t kCreditedOrdersKept = 8;

    bool holdsCreditOf(std::string_view orderId) const;
    /// Puts the order's mark in, and forgets the oldest beyond `kCreditedOrdersKept`.
    void noteCreditOf(std::string_view orderId);

    /// "sn=0;mny=0;hd=0;…". The save count and the credited orders follow the others, and only once there are any, so a
    /// new record reads as it always has and a server that knows nothing of them keeps reading the rest.
    std::string toText() const;
    /// Fields whose keys the text lacks keep their values; the others are read into their ranges.
    void readText(std::string_view text);
    /// A new player's record, with what the text holds read into it.
    static PlayerGameData fromText(std::string_view text);
    /// The most that a number field holds: for a level, its cap on the upgrade screen.
    static int highestOf(int PlayerGameData::*field);

    bool operator==(const PlayerGameData&) const = default;
};
