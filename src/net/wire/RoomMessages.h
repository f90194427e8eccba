/*
 * Describes the messages between a client and its game room, one struct for each. A struct's
 * `fields` hands its members to an `io` object in wire order, so the order and the types in that
 * list are the format itself and must match the other side. `kId` is the message's number. Answers
 * that carry a result build on `RoomAnswer`, and the player structs add a layout to the game's own
 * types.
 */
#pragma once

#include "game/PlayerInfo.h"
#include "net/wire/Message.h"

/// Finding a room, joining it and learning who is in it.
namespace Protocol::V10::GameMobile::RoomClient {

using namespace wire;

/// A message box that the server wants shown.
struct MsgBox {
    std::uint8_t type = 0;
    std::string title = "系统提示";
    std::string text;
    int icon = 48;
    std::uint8_t seconds = 10;
    int action = 0;
    std::string actionText;
    std::uint8_t buttons = 2;

    // Goes back to the initial values above, not to empty ones: title, icon, seconds and buttons
    // get their defaults again.
    void reset() { *this = {}; }
    void fields(auto& io)
    {
        io(type, ShortText{title, 100}, ShortText{text, 250}, icon, seconds, action, ShortText{actionText, 100},
           buttons);
    }
};

inline bistream& operator>>(bistream& in, MsgBox& box)
{
    Reader reader(in);
    // A read that throws halfway leaves defaults, not an earlier box's values, in the members it
    // did not reach.
    box.reset();
    box.fields(reader);
    return in;
}

/// How the room answers a request: a result, for one result a box, and perhaps a value.
struct RoomAnswer {
    static constexpr std::uint8_t kSuccess = 0;
    static constexpr std::uint8_t kShowBox = 1;
    std::uint8_t result = kSuccess;
    MsgBox box;
    int value = 0;

    // Handles what follows the result, so `result` must have passed through `io` first: when
    // reading, it decides whether a box comes next.
    void details(auto& io)
    {
        // With result 1 the box comes before the value; with 26 the value follows at once.
        if (result == kShowBox)
            box.fields(io);
        // The value may be absent, and then keeps what it had, which is 0 in a fresh answer.
        if (io.more())
            io(value);
    }
};

// Shared by `PlayerInfo` and `PlayerNumInfo`, so that the six figures keep one order in both.
void figureFields(auto& io, PlayerFigures& figures)
{
    io(figures.score, figures.exp, figures.win, figures.lose, figures.draw, figures.escape);
}

struct ReqPlayerCount {
    static constexpr short kId = 12004;
    static constexpr std::uint8_t kOfPlaza = 1;
    std::uint8_t kind = 0;
    int plazaId = 0;

    void fields(auto& io) { io(kind, plazaId, kSpare32); }
};

struct RespPlayerCount {
    static constexpr short kId = 12005;
    std::uint8_t kind = 0;
    int plazaId = 0;
    int count = 0;

    void fields(auto& io) { io(kind, plazaId, count); }
};

struct ReqDispatchRoom {
    static constexpr short kId = 12006;
    int gameId = 0;
    int plazaId = 0;
    int playerValue = 0;
    std::int64_t wealth = 0;
    int channelId = 0;

    void fields(auto& io) { io(gameId, plazaId, playerValue, wealth, channelId, kSpare32); }
};

struct RespDispatchRoom {
    static constexpr short kId = 12007;
    // These are wire values counted from 0, so `TooRich` is 2; inserting or reordering names
    // changes the protocol.
    enum Result : std::uint8_t { Found, NoRoom, TooRich };
    std::uint8_t result = Found;
    int roomAppId = 0;

    void fields(auto& io) { io(result, roomAppId, SpareText{35}); }
};

struct ReqJoinRoom {
    static constexpr short kId = 11007;

    void fields(auto& io) { io(kSpare32, kSpare16); }
};

struct RespJoinRoom : RoomAnswer {
    static constexpr short kId = 11008;
    static constexpr std::uint8_t kOtherRoom = 26; ///< The value names the room to use.

    void fields(auto& io)
    {
        // Here a spare value stands between the result and the details, unlike in `RespPlayerAct`.
        io(result, kSpare32);
        details(io);
    }
};

// Adds only constants and a layout to the game's type, no data, so nothing is lost when it is used
// as its base.
struct PlayerInfo : ::PlayerInfo {
    static constexpr short kId = 11009;
    static constexpr int kOptionalValues = 5;

    void fields(auto& io)
    {
        io(kSpare32, numid, Text{nickName, 20}, right, sex);
        figureFields(io, figures);
        io(state, tableID, as<std::uint8_t>(seat), netSpeed, faceID, vip, clientType, osVersion);
        // Up to five more values may close the message. They are passed over without being kept,
        // and the loop ends early when fewer are there: two values mean two rounds.
        for (int value = 0; value < kOptionalValues && io.more(); ++value)
            io(kSpare32);
    }
};

struct NoticeStartGame {
    static constexpr short kId = 11013;

    void fields(auto& io) { io(kSpare8); }
};

struct ReqPlayerAct {
    static constexpr short kId = 11016;
    static constexpr std::uint8_t kSitDown = 1;
    std::uint8_t act = 0;

    void fields(auto& io) { io(act, kSpare16, kSpare8, SpareText{0}, kSpare32); }
};

struct RespPlayerAct : RoomAnswer {
    static constexpr short kId = 11017;

    void fields(auto& io)
    {
        io(result);
        details(io);
    }
};

struct PlayerStateInfo : ::PlayerStateInfo {
    static constexpr short kId = 11027;

    // The state goes as one byte here, while `PlayerInfo` passes it in its own type, so the two
    // layouts cannot share a list.
    void fields(auto& io) { io(as<std::uint8_t>(state), tableID, as<std::uint8_t>(seat), kSpare32, numid); }
};

struct PlayerNumInfo : ::PlayerNumInfo {
    static constexpr short kId = 11028;

    void fields(auto& io)
    {
        // The figures come before the player's number, the reverse of `PlayerInfo`.
        figureFields(io, figures);
        io(kSpare32, numid);
    }
};

struct NoticeEnterRoomFinish {
    static constexpr short kId = 11041;

    void fields(auto& io) { io(kSpare32); }
};

/// Tells the client to offer the player something, such as the ready button.
struct NoticeClientAction {
    static constexpr short kId = 11049;
    int action = 0;
    int value = 0;
    std::string text;

    void fields(auto& io) { io(action, value, Text{text, 511}); }
};

struct ReqLeaveRoom {
    static constexpr short kId = 11073;

    // The message has no body: its number says it all.
    void fields(auto&) {}
};

struct RespLeaveRoom {
    static constexpr short kId = 11074;

    void fields(auto& io) { io(kSpare8, SpareText{127}); }
};

struct RoomHeartBeat {
    static constexpr short kId = 11079;

    void fields(auto& io) { io(kSpare16); }
};

/// Connects the player to the game at the table.
struct ReqPlayerConnect {
    static constexpr short kId = 11100;
    std::array<std::uint8_t, 32> session{};

    void fields(auto& io) { io(session, kSpare32, kSpare32, kSpare32); }
};

} // namespace Protocol::V10::GameMobile::RoomClient

namespace RoomClient = Protocol::V10::GameMobile::RoomClient;
