#pragma once

#include <array>
#include <cstdint>
#include <string>

// The entries of the lists that the game server sends. The game passes the unnamed figures and texts on unread.

/// A game server.
struct GSL {
    int id = 0;
    std::string address;
    std::uint16_t port = 0;

    bool operator==(const GSL&) const = default;
};

/// A hall of rooms with the same stakes.
struct Plaza {
    int id = 0;
    std::array<int, 3> values{};
    int level = 0;
    int spare = 0;

    bool operator==(const Plaza&) const = default;
};

/// A room application.
struct App {
    int id = 0;
    int value = 0;
    int kind = 0;
    int extra = 0;

    bool operator==(const App&) const = default;
};

/// A reward for signing in day after day.
struct SignInTask {
    std::array<int, 5> values{};
    std::array<std::string, 4> texts;
    bool flag = false;

    bool operator==(const SignInTask&) const = default;
};

/// An entry of the catalogue of props (consumable items).
struct PropBaseData {
    int id = 0;
    int type = 0;
    std::array<std::string, 4> texts;

    bool operator==(const PropBaseData&) const = default;
};

/// A stack of props in the player's bag.
struct PacketProp {
    int id = 0;
    int count = 0;
    int extra = 0;

    bool operator==(const PacketProp&) const = default;
};

/// A prop whose effect is running.
struct UsingProp {
    int id = 0; ///< The prop's type, not its catalogue id.
    int endTime = 0;

    bool operator==(const UsingProp&) const = default;
};
