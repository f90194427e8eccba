#pragma once

#include <cstdint>
#include <string>

namespace quxanta {

/// Who logs in, and from what. With an empty account the device stands for the player.
struct PlayerConnectData {
    enum class LOGINTYPE { Default };

    std::string account;
    int gameId = 0;
    std::string password;
    std::string deviceId;
    int osVersion = 0;
    int channelId = 0;
    std::uint8_t deviceIdType = 1;
};

/// The system's version as the server counts it: 4.4.2 is 10442, 4.4 is 10440 and an unknown one 10000.
int GetOsVersion();
int GetOsVersion(std::string dotted);

} // namespace quxanta
