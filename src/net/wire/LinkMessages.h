#pragma once

#include "net/wire/Message.h"

/// The messages that make a link and keep it alive.
namespace Protocol::V10 {

enum : short { CMDT_ENCRYPTVER = 1, CMDT_CHECKACT = 2 };

/// Opens the handshake; the server answers with the version that it speaks.
struct EncryptVer {
    static constexpr short kId = CMDT_ENCRYPTVER;
    static constexpr std::uint32_t kCurrent = 1;
    std::uint32_t version = 0;

    void fields(auto& io) { io(version); }
};

/// The heartbeat, which the server echoes.
struct CheckAct {
    static constexpr short kId = CMDT_CHECKACT;
    std::int16_t lastRoundTripSeconds = 0;

    void fields(auto& io) { io(lastRoundTripSeconds); }
};

/// Trouble on the server's side.
struct ReportGSLErr {
    static constexpr short kId = 118;
    std::uint8_t type = 0;
    std::int16_t code = 0;

    void fields(auto& io) { io(type, code); }
};

namespace Encrypt {

enum : short { CMDT_REQKEY = 11, CMDT_RESPKEY = 12 };

struct ReqKey {
    static constexpr short kId = CMDT_REQKEY;

    void fields(auto&) {}
};

/// The key of this link. It ends the handshake.
struct RespKey {
    static constexpr short kId = CMDT_RESPKEY;
    static constexpr std::size_t kMaxKeySize = 32;
    std::string key;

    void fields(auto& io)
    {
        auto size = static_cast<std::uint8_t>(key.size());
        io(size);
        if (size > kMaxKeySize)
            throw biosexception(biosexception::OUT_OF_RANGE);
        key.resize(size);
        for (char& byte : key)
            io(byte);
    }
};

} // namespace Encrypt
} // namespace Protocol::V10
