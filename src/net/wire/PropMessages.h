/*
 * Lays out the requests for props and sign-in tasks and the answers to them. Catalogue entries and
 * tasks come one to a message, while owned props and those in use come as counted lists; a
 * finishing message then carries a result and, on success, the versions. Where a result is present
 * it is read first, because it decides which fields follow.
 */
#pragma once

#include "game/ServerRecords.h"
#include "net/wire/Message.h"

/// Props and the daily sign-in.
namespace Protocol::V10::ToolMobile {

using namespace wire;

// A longer list is not cut: `count` throws, which `decode` turns into no message and `encode`
// passes on to its caller. A sender must therefore keep each message to 16 entries.
constexpr int kMaxPropsInList = 16;
// The text that follows a result other than 0. It is read past and not kept, so a handler has only
// the number to go by.
constexpr SpareText kFailureText{127};

struct ReqPropList {
    static constexpr short kId = 12035;
    Version catalogueVersion;
    Version ownedVersion;
    Version inUseVersion;
    int gameId = 0;

    void fields(auto& io) { io(kSpare32, catalogueVersion, ownedVersion, inUseVersion, gameId); }
};

/// One entry of the catalogue.
struct RespBasicProp {
    static constexpr short kId = 12036;
    PropBaseData prop;

    void fields(auto& io)
    {
        io(kSpare32, prop.id, prop.type, kSpare32);
        // The limits count bytes, not characters. The fourth text is an optional tail and stays as
        // it was when the body ends before it.
        io(Text{prop.texts[0], 32}, Text{prop.texts[1], 46}, Text{prop.texts[2], 64});
        if (io.more())
            io(Text{prop.texts[3], 128});
    }
};

struct RespPacketProps {
    static constexpr short kId = 12037;
    std::vector<PacketProp> props;

    void fields(auto& io)
    {
        io(kSpare32);
        io.count(props, kMaxPropsInList);
        for (PacketProp& prop : props)
            io(prop.id, prop.count, prop.extra);
    }
};

struct RespUsingProps {
    static constexpr short kId = 12038;
    std::vector<UsingProp> props;

    void fields(auto& io)
    {
        io(kSpare32);
        io.count(props, kMaxPropsInList);
        for (UsingProp& prop : props)
            io(prop.id, prop.endTime);
    }
};

struct RespPropListFinishGame {
    static constexpr short kId = 12039;
    std::uint8_t result = 0;
    Version catalogueVersion;
    Version ownedVersion;
    Version inUseVersion;

    void fields(auto& io)
    {
        io(kSpare32, result);
        // With a result other than 0 a text stands in place of the versions, which keep their
        // defaults and must not be taken for the server's.
        result == 0 ? io(catalogueVersion, ownedVersion, inUseVersion) : io(SpareText{34});
    }
};

struct ReqUseProp {
    static constexpr short kId = 12040;
    int propId = 0;
    int gameId = 0;

    // The id goes out twice; when this is read, the second copy is the one that stays.
    void fields(auto& io) { io(propId, propId, gameId, kSpare32); }
};

struct RespUsePropGame {
    static constexpr short kId = 12041;
    int propId = 0;
    std::uint8_t result = 0;

    void fields(auto& io)
    {
        io(propId, result);
        if (result != 0)
            return io(kFailureText);
        // The effects are skipped, not kept: a count of 3 reads past six numbers. When writing,
        // the count is 0 and the loop does not run.
        if (io.more()) {
            int effects = 0;
            io(kSpare32);
            io.count(effects, kMaxPropsInList);
            while (effects-- > 0)
                io(kSpare32, kSpare32);
        }
        if (io.more())
            io(SpareText{1024});
    }
};

struct ReqSignInTaskList {
    static constexpr short kId = 12068;
    int gameId = 0;
    Version version;

    void fields(auto& io) { io(kSpare32, gameId, version); }
};

struct RespSignInTask {
    static constexpr short kId = 12069;
    SignInTask task;

    void fields(auto& io)
    {
        // The order matters: a spare number sits between the third value and the fourth.
        io(kSpare32, task.values[0], task.values[1], task.values[2], kSpare32, task.values[3], kSpare32);
        io(Text{task.texts[0], 32}, Text{task.texts[1], 64}, Text{task.texts[2], 64});
        if (io.more())
            io(Text{task.texts[3], 128});
    }
};

struct RespSignInTaskListFinish {
    static constexpr short kId = 12070;
    std::uint8_t result = 0;
    Version version;

    void fields(auto& io)
    {
        io(kSpare32, result);
        // As in the other finishing message, `version` is filled only when the result is 0.
        result == 0 ? io(version) : io(kFailureText);
    }
};

/// Asks on how many days running the player has signed in.
struct ReqKeepSignInCnt {
    static constexpr short kId = 12071;
    int gameId = 0;

    void fields(auto& io) { io(kSpare32, gameId); }
};

struct RespKeepSignInCnt {
    static constexpr short kId = 12072;
    int count = 0;

    void fields(auto& io) { io(kSpare32, count); }
};

} // namespace Protocol::V10::ToolMobile

namespace ToolMobile = Protocol::V10::ToolMobile;
