#pragma once

#include "net/wire/Message.h"

// What the game at a table tells its players.

struct msgPlayerEnter {
    static constexpr short kId = 11201;
    int numid = 0;
    std::uint8_t reentering = 0;

    void fields(auto& io) { io(numid, reentering); }
};

struct msgPlayerLeave {
    static constexpr short kId = 11202;
    int numid = 0;

    void fields(auto& io) { io(numid); }
};

struct msgPlayerStart {
    static constexpr short kId = 11203;
    int numid = 0;

    void fields(auto& io) { io(numid); }
};

struct msgPlayerTimer {
    static constexpr short kId = 11204;
    int numid = 0;
    std::uint8_t seconds = 0;

    void fields(auto& io) { io(numid, seconds); }
};

struct msgGameStart {
    static constexpr short kId = 11205;

    void fields(auto& io) { io(wire::kSpare8); }
};

struct msgGameEnd {
    static constexpr short kId = 11206;

    void fields(auto& io) { io(wire::kSpare8); }
};

/// The player's gold and eleven levels, in the order of the player record.
struct msgGameData {
    static constexpr short kId = 11207;
    std::array<int, 12> values{};

    void fields(auto& io) { io(values); }
};
