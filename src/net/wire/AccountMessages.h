#pragma once

#include "game/NoticeAward.h"
#include "net/SelfProtocolData.h"
#include "net/wire/Message.h"

/// Logging in, and what the game asks of its account afterwards.
namespace Protocol::V10::ToolMobile {

using namespace wire;

/// The login request.
struct PlayerConnect {
    static constexpr short kId = 12001;
    std::string account;
    int gameId = 0;
    std::string password;
    std::string deviceId;
    int osVersion = 0;
    int channelId = 0;
    std::uint8_t deviceIdType = 0;

    void fields(auto& io)
    {
        io(Fixed<int>{1}, Text{account, 67}, kSpare32, SpareText{15}, kSpare32, gameId);
        io(Text{password, 64}, Text{deviceId, 64}, SpareText{33}, Fixed<int>{2}, osVersion, kSpare32, channelId);
        io(kSpare32, deviceIdType, kSpare32, SpareText{35}, kSpare32);
    }
};

/// The answer to the login request. Here the texts are still in GBK, and the GUID is raw bytes.
struct PlayerData : quxanta::SelfProtocolData {
    static constexpr short kId = 12002;
    static constexpr std::uint8_t kSuccess = 0;
    static constexpr std::uint8_t kInvalidAccount = 1;
    static constexpr std::uint8_t kDatabaseError = 4;
    static constexpr std::uint8_t kRoomNotUpdated = 6; ///< A failure that carries the player's data all the same.
    static constexpr std::size_t kGuidSize = 16;

    std::uint8_t result = kSuccess;

    void fields(auto& io)
    {
        io(kSpare32, result);
        if (result != kSuccess && result != kRoomNotUpdated)
            return io(SpareText{33});
        io(numid, Text{userId, 64}, Text{nickName, 32}, face, values, wealth, bigValue, counters);
        io(Bytes{guid, kGuidSize}, smallValue, lastValues);

        const auto optional = [&](auto... group) {
            if (io.more())
                io(group...);
        };
        optional(SpareText{512});
        optional(SpareText{512});
        optional(kSpare32);
        optional(kSpare32, kSpare32);
        optional(kSpare8);
        optional(kSpare32);
        optional(kSpare32);
        optional(kSpare32);
        optional(kSpare32, SpareText{28});
    }
};

/// Asks for the product list, an award, a save or a load. A notice of the same type answers it.
struct ReportAction {
    static constexpr short kId = 12076;
    int gameId = 0;
    int action = 0;   ///< A `NoticeType`.
    int argument = 0; ///< The award's id when an award is asked for, else the payment channel.
    std::string text; ///< The player record of a save.

    void fields(auto& io) { io(kSpare32, gameId, action, argument, kSpare32, Text{text, 511}); }
};

struct NoticeAward : ::NoticeAward {
    static constexpr short kId = 12049;
    static constexpr std::size_t kMaxText2 = 499;

    void fields(auto& io)
    {
        io(kSpare32, type, value1, value2, value3);
        io.count(count, kMaxCount);
        for (std::size_t pair = 0; pair < static_cast<std::size_t>(count); ++pair)
            io(firstValues[pair], secondValues[pair]);
        io(Text{text1, 200}, Text{text2, kMaxText2}, lastValue);
    }
};

} // namespace Protocol::V10::ToolMobile

namespace ToolMobile = Protocol::V10::ToolMobile;
