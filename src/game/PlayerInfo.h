#pragma once

#include <cstdint>
#include <string>

/// A player's standing in room games.
struct PlayerFigures {
    std::int64_t score = 0;
    int exp = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
    int escape = 0;

    bool operator==(const PlayerFigures&) const = default;
};

/// A player in the room.
struct PlayerInfo {
    int numid = 0;
    std::string nickName;
    int right = 0;
    std::uint8_t sex = 0;
    PlayerFigures figures;
    std::int16_t state = 0;
    std::int16_t tableID = 0;
    std::int16_t seat = 0;
    std::int16_t netSpeed = 0;
    int faceID = 0;
    int vip = 0;
    int clientType = 0;
    int osVersion = 0;
};

/// News that a player has sat down, got ready or left.
struct PlayerStateInfo {
    std::int16_t state = 0;
    std::int16_t tableID = 0;
    std::int16_t seat = 0;
    int numid = 0;
};

/// News of a player's standing.
struct PlayerNumInfo {
    PlayerFigures figures;
    int numid = 0;
};
