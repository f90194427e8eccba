#pragma once

#include "game/PlayerGameData.h"
#include "server/Database.h"

#include <optional>

namespace server {

struct Account {
    int numid = 0;
    std::string userId;
    std::string nickName;
};

/// The players that the server knows, one for each device, with their records and month cards.
/// Days are counted as `today()` counts them. Every operation may throw `DatabaseError`.
class Accounts {
public:
    explicit Accounts(Database& database);

    /// A device that comes for the first time gets an account.
    Account logIn(std::string_view deviceId);

    PlayerGameData load(int numid);
    void save(int numid, const PlayerGameData& record);

    /// Starts a month card, or lengthens the one that is running. For any thread.
    void grantMonthCard(int numid, int day = today());
    /// Puts the day's gold into the record, if a card is running and has not paid yet, and answers its days left.
    std::optional<int> payMonthCard(int numid, int day = today());

    /// Days since 1970 by the local calendar.
    static int today();

private:
    Database& database;
};

} // namespace server
