#pragma once

#include "game/AppConfiguration.h"
#include "game/LocalTags.h"
#include "game/RoomPlayers.h"
#include "game/ServerLists.h"

/// The half of the data store that is not about the game itself: what the server has said about lists, rooms and the
/// application, and what the device keeps about the account.
class ServerCache : public ServerLists, public AppConfiguration, public LocalTags, public RoomPlayers {
public:
    std::string accountUserId;
    std::string accountPassword;

    /// Brings back everything that the last run stored, and answers `appVersion`.
    int loadServerCache();

    void saveNowAccount() const;
    void loadNowAccount();

    /// The tags are stored for each `numid`.
    void savePlayerLocalTags() const;
    void loadPlayerLocalTags();
};
