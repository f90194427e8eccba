#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quxanta {

/// The player's account as the login answer describes it, with its texts in UTF-8. The unnamed figures belong to the
/// server's other games.
struct SelfProtocolData {
    int numid = 0; ///< The player's number.
    std::string userId;
    std::string nickName;
    std::uint8_t face = 0;
    std::array<int, 2> values{};
    std::int64_t wealth = 0;
    std::int64_t bigValue = 0;
    std::array<int, 8> counters{};
    std::string guid;
    std::uint8_t smallValue = 0;
    std::array<int, 3> lastValues{};
};

} // namespace quxanta
