/*
 * Follows who enters, leaves and gets ready at the table it was given, and turns these events into
 * messages. A PlayerReady command starts the game once every seat is ready; other server commands
 * are ignored. `send` encodes a message and passes it to one user or to all players and lookers,
 * and each path ends in `sendToOnePlayer`, the one place that hands bytes to the table.
 */
#include "net/loopback/GameLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "net/wire/TableMessages.h"

namespace {

constexpr int kInterfaceVersion = 20150605;
/// Above this, `isClientEntered` means that a looker's client is ready to be shown the game.
constexpr int kClientArriving = 1;

} // namespace

int GetInterfaceVersion()
{
    return kInterfaceVersion;
}

// The caller owns the result and gives it back through `DestoryGameLogicObject`.
IGameLogic* CreateGameLogicObject()
{
    return std::make_unique<GameLogic>().release();
}

void DestoryGameLogicObject(IGameLogic* logic)
{
    std::default_delete<IGameLogic>()(logic);
}

int GameLogic::onCreate(ITable* host, const std::string& rule)
{
    if (!host) {
        vela2d::log("table is null when create game logic");
        return 0;
    }
    // Must be set before `parseRoomGameRule`, which uses the table without a check.
    table = host;
    vela2d::seedRandom(vela2d::WallClock::seconds() / 2);
    initGame();
    parseRoomGameRule(rule);
    return 0;
}

int GameLogic::onUserEntered(RefPtr<IUser> user, bool reentering)
{
    if (!table || !user)
        return 0;
    // Everybody hears of the newcomer, himself included; then he alone is told who holds the other
    // seats. With two others seated he gets three messages.
    sendPlayerEnter(user->getNumberID(), reentering);
    for (short seat = 0; seat < ITable::kChairs; ++seat)
        if (const RefPtr<IUser> other = table->getPlayer(seat); other && other.get() != user.get())
            sendPlayerEnter(other->getNumberID(), reentering, user);
    return 0;
}

int GameLogic::onUserWillLeave(RefPtr<IUser> user, int, int)
{
    if (user)
        sendPlayerLeave(user->getNumberID());
    return 0;
}

int GameLogic::onReciveServerCommand(RefPtr<IUser> user, int command, const std::string&)
{
    if (!table || command != PlayerReady)
        return 0;
    table->reportPlayerStart(user);
    // True when the command comes from the last seat to get ready. The table then turns everybody
    // to Playing, so a further ready command cannot start a second game in the middle of this one.
    if (canStartGame()) {
        long long gameNumber = 0;
        table->reportGameStart(&gameNumber);
        onStartGame();
    }
    return 0;
}

bool GameLogic::canStartGame() const
{
    if (!table)
        return false;
    // An empty seat counts as not ready, so a table short of a player does not start.
    for (short seat = 0; seat < ITable::kChairs; ++seat)
        if (const RefPtr<IUser> player = table->getPlayer(seat); !player || player->getState() != IUser::Ready)
            return false;
    return true;
}

void GameLogic::endGame(TALLY* tallies, int count)
{
    if (table)
        table->reportGameEnd(tallies, count);
}

void GameLogic::escapePlayer(RefPtr<IUser> user, TALLY* tally)
{
    if (table)
        table->reportPlayerEnd(user, tally);
    // Ends the game for everybody with no results to record; only the escaping player's tally is
    // passed on, above.
    endGame(nullptr, 0);
}

void GameLogic::sendToAllPlayer(short id, std::string_view body)
{
    sendToAllPlaying(id, body);
    sendToAllLooker(id, body);
}

void GameLogic::sendToAllPlaying(short id, std::string_view body)
{
    sendToEach(&ITable::getNextPlayer, id, body);
}

void GameLogic::sendToAllLooker(short id, std::string_view body)
{
    sendToEach(&ITable::getNextSeeer, id, body);
}

void GameLogic::sendToHisLooker(RefPtr<IUser> user, short id, std::string_view body)
{
    // A looker carries the seat number of the player he watches, which is how he is matched here.
    for (RefPtr<IUser> looker; table && user && table->getNextSeeer(looker);)
        if (looker->isClientEntered() > kClientArriving && looker->getSeat() == user->getSeat())
            sendToOnePlayer(looker, id, body);
}

void GameLogic::sendToOnePlayer(RefPtr<IUser> user, short id, std::string_view body)
{
    // The length travels as a short, so a body must not be longer than 32767 bytes.
    if (table && user)
        table->sendSocketMessage(user, id, body.data(), static_cast<short>(body.size()));
}

void GameLogic::sendToNoSelf(RefPtr<IUser> user, short id, std::string_view body)
{
    // Only the walk that would meet the user needs the exception: a looker is left out among the
    // lookers, a player among the players. A null user takes the second branch and excludes
    // nobody.
    if (user && user->getState() == IUser::Looker) {
        sendToEach(&ITable::getNextSeeer, id, body, user.get());
        sendToAllPlaying(id, body);
    } else {
        sendToEach(&ITable::getNextPlayer, id, body, user.get());
        sendToAllLooker(id, body);
    }
}

void GameLogic::sendToEach(Walk next, short id, std::string_view body, const IUser* except)
{
    // The empty `user` starts the walk, and `next` replaces it at each step until it answers
    // false. Without a table nothing is sent.
    for (RefPtr<IUser> user; table && (table->*next)(user);)
        if (user.get() != except)
            sendToOnePlayer(user, id, body);
}

// The body is visible only in this file, which is enough because the senders below are its only
// callers.
template <class Message>
void GameLogic::send(const Message& message, const RefPtr<IUser>& to)
{
    // Encoded once, however many receive it.
    const std::string body = wire::encode(message);
    to ? sendToOnePlayer(to, Message::kId, body) : sendToAllPlayer(Message::kId, body);
}

void GameLogic::sendPlayerEnter(int numid, bool reentering, const RefPtr<IUser>& to)
{
    send(msgPlayerEnter{numid, reentering}, to);
}

void GameLogic::sendPlayerLeave(int numid, const RefPtr<IUser>& to)
{
    send(msgPlayerLeave{numid}, to);
}

void GameLogic::sendPlayerStart(int numid, const RefPtr<IUser>& to)
{
    send(msgPlayerStart{numid}, to);
}

// `seconds` is a single byte, so a timer can announce 255 at most.
void GameLogic::sendPlayerTimer(int numid, std::uint8_t seconds, const RefPtr<IUser>& to)
{
    send(msgPlayerTimer{numid, seconds}, to);
}

void GameLogic::sendGameStart(const RefPtr<IUser>& to)
{
    send(msgGameStart{}, to);
}

void GameLogic::sendGameEnd(const RefPtr<IUser>& to)
{
    send(msgGameEnd{}, to);
}
