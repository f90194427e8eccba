#pragma once

#include <cstddef>
#include <optional>
#include <span>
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
    /// Marks of the paid orders whose gold went into this record, newest last, separated by ",". An order is credited
    /// only to a record that lacks its mark, so a copy of the device's data put back cannot credit it again.
    std::string creditedOrders;

    /// How many marks the record keeps at the least. Beyond these it keeps only those of orders still waiting.
    static constexpr std::size_t kCreditedOrdersKept = 8;

    bool holdsCreditOf(std::string_view orderId) const;
    /// Puts the order's mark in. The oldest marks beyond `kCreditedOrdersKept` are forgotten, but never one of an order
    /// still waiting for the server to store its credit: that order would be credited again.
    void noteCreditOf(std::string_view orderId, std::span<const std::string> waitingOrderIds = {});

    /// "sn=0;mny=0;hd=0;…". The save count and the credited orders follow the others, and only once there are any, so a
    /// new record reads as it always has and a server that knows nothing of them keeps reading the rest.
    std::string toText() const;
    /// Fields whose keys the text lacks keep their values; the others are read into their ranges, and of the credited
    /// orders only what are marks.
    void readText(std::string_view text);
    /// A new player's record, with what the text holds read into it.
    static PlayerGameData fromText(std::string_view text);
    /// The record, if the text is one whole, as the game writes it: every field present, in its place and its range,
    /// and every mark a mark. Nothing for any other text.
    static std::optional<PlayerGameData> fromWholeText(std::string_view text);
    /// The most that a number field holds: for a level, its cap on the upgrade screen.
    static int highestOf(int PlayerGameData::*field);

    bool operator==(const PlayerGameData&) const = default;
};
