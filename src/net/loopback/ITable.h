#pragma once

#include "net/loopback/IUser.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// How a game ended for one player.
struct TALLY {
    enum Result : std::int32_t { Win = 1, Lose, Draw, Escape };

    std::int32_t brandId = 0;
    std::int32_t numberId = 0;
    Result result{};
    alignas(8) std::int64_t scoreChange = 0;
    std::int64_t reserved[5]{};
};
static_assert(sizeof(TALLY) == 64 && offsetof(TALLY, scoreChange) == 16, "plug-ins rely on this layout");

/// What a room server offers the game logic of one table. Plug-ins rely on the order of these operations.
class ITable {
public:
    static constexpr short kChairs = 3;

    virtual ~ITable() = default;
    virtual int getGameID() = 0;
    virtual const char* getGameName() = 0;
    virtual int getRoomID() = 0;
    virtual const char* getRoomName() = 0;
    virtual int getTableID() = 0;
    virtual const char* getTableName() = 0;
    virtual int getRoomMode() = 0;
    virtual int getPlayType() = 0;
    virtual int getChairs() = 0;
    virtual int getBaseGold() = 0;
    virtual int getLuaIntValue(const std::string& text, const std::string& key) = 0;
    virtual std::string getLuaStrValue(const std::string& text, const std::string& key) = 0;
    /// Neither finds a looker.
    virtual RefPtr<IUser> getUser(int brandId, int numberId) = 0;
    virtual RefPtr<IUser> getPlayer(short seat) = 0;
    /// Both step `user` on to the next player or looker (seeer), from the first when it is empty; false at the end.
    virtual bool getNextPlayer(RefPtr<IUser>& user) = 0;
    virtual bool getNextSeeer(RefPtr<IUser>& user) = 0;
    virtual int getPlayerCount() = 0;
    virtual int reportPlayerStart(RefPtr<IUser> user) = 0;
    virtual int reportGameStart(long long* gameNumber) = 0;
    virtual int reportPlayerEnd(RefPtr<IUser> user, TALLY* tally) = 0;
    virtual int reportGameEnd(TALLY* tallies, int count) = 0;
    virtual int chargeUser(RefPtr<IUser> user, long long amount) = 0;
    virtual int calcAward(RefPtr<IUser> user) = 0;
    virtual int reqRemoveUser(RefPtr<IUser> user, int reason, int detail) = 0;
    virtual int xChangePlayerSeat(RefPtr<IUser> first, RefPtr<IUser> second) = 0;
    virtual int debugString(const char* text) = 0;
    virtual int reqSendGameCommand(RefPtr<IUser> user, int command, const std::string& text) = 0;
    virtual int reqDoServerCommnad(RefPtr<IUser> user, int command, const std::string& text) = 0;
    virtual int sendSocketMessage(RefPtr<IUser> user, short id, const char* data, short length) = 0;
    virtual const char* getLuaString() = 0;
    virtual int canContinueGame(RefPtr<IUser> user) = 0;
    virtual int userFilterChatMsg(RefPtr<IUser> user, char* text, short length) = 0;
    virtual int reportTally(TALLY* tallies, int count) = 0;
};
