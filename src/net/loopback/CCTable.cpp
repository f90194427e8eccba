/*
 * Keeps the people at one table and stands between the server and the game logic. A player is
 * added, let in through the logic and then offered a start. Getting ready goes through
 * `makeReady`, whose call into the logic may come straight back as `reportGameStart`, so states
 * can change before such a call returns. Lookups and step-by-step walks share `find`, over a map
 * ordered by the players' addresses and not by their seats.
 */
#include "net/loopback/CCTable.h"

#include "game/PairText.h"
#include "net/loopback/CTestServer.h"
#include "net/loopback/ConsoleManager.h"
#include "net/loopback/RobotRecord.h"
#include "net/wire/RoomMessages.h"

#include <algorithm>

using quxanta::ConsoleManager;

namespace {

constexpr const char* kStartButton = "startbtn=1";
constexpr int kLeftDuringGame = 1;
constexpr int kLeftBetweenGames = 64;

bool isLooker(const CPlayer& player)
{
    return player.getState() == IUser::Looker;
}

// Seated, Ready and Playing players count; one who is still Free, as a new CPlayer is, does not.
bool takesPart(const CPlayer& player)
{
    return player.getState() != IUser::Free && !isLooker(player);
}

} // namespace

void CCTable::CreateTable(const std::string& rule)
{
    logic = ConsoleManager::CreateGameLogic();
    logic->onCreate(this, rule);
}

void CCTable::OnTimer()
{
    if (logic)
        logic->OnTimer();
}

void CCTable::LogicEnterPlayer(const RefPtr<CPlayer>& player)
{
    if (!logic)
        return;
    // A reentering player is neither tested again nor put back to Seated, so he keeps the state he
    // had.
    const bool newcomer = !isLooker(*player) && !player->reentering;
    std::string refusal;
    if ((newcomer && !logic->onTestPlayerEnter(player, player->seat, player->reentering, refusal)) ||
        (isLooker(*player) && !logic->onTestSeeerEnter(player, player->seat, refusal))) {
        // Only the table's own reference goes here; the caller's still keeps the object alive.
        players.erase(player.get());
        return;
    }
    logic->onUserEntered(player, player->reentering);
    if (newcomer) {
        player->SetState(IUser::Seated);
        logic->onReciveServerCommand(player, IGameLogic::PlayerSeated, kStartButton);
    }
}

void CCTable::OfferStart(const RefPtr<CPlayer>& player)
{
    if (player->robot)
        makeReady(player, kStartButton);
    else
        ConsoleManager::getInstance()->sendPacket(RoomClient::NoticeClientAction{.action = 1, .value = 1});
}

void CCTable::makeReady(const RefPtr<CPlayer>& player, const std::string& text)
{
    if (!logic)
        return;
    // The state has to change before the logic is told, because GameLogic answers by checking that
    // every seat is Ready and may start the game within this call.
    player->SetState(IUser::Ready);
    logic->onReciveServerCommand(player, IGameLogic::PlayerReady, text);
}

void CCTable::DealGameMessage(const RefPtr<CPlayer>& player, int id, std::string_view body)
{
    if (logic)
        logic->onSocketMessage(player, static_cast<short>(id), body.data(), static_cast<unsigned short>(body.size()));
}

void CCTable::DeletePlayer(const RefPtr<CPlayer>& player)
{
    // A Playing player leaves with reason 1, a Seated or Ready one with 64.
    reqRemoveUser(player, player->getState() == IUser::Playing ? kLeftDuringGame : kLeftBetweenGames, 0);
}

void CCTable::DeleteAllPlayer()
{
    // The walk is over a copy, so a logic that calls back into `reqRemoveUser` can erase entries
    // without upsetting it. The map itself stays full until everybody has been announced.
    if (logic)
        for (const auto& [identity, player] : std::map(players))
            logic->onUserWillLeave(player, 0, 0);
    players.clear();
}

RefPtr<CPlayer> CCTable::getRobot(int brandId, int numberId) const
{
    // Both ids must match, and `robot` is not looked at, so the local player is found as well.
    return find([=](const CPlayer& player) {
        return player.brandId == brandId && player.numberId == numberId && !isLooker(player);
    });
}

int CCTable::getLuaIntValue(const std::string& text, const std::string& key)
{
    return PairText::getLuaIntValue(text, key);
}

std::string CCTable::getLuaStrValue(const std::string& text, const std::string& key)
{
    return PairText::getLuaStrValue(text, key);
}

RefPtr<IUser> CCTable::getPlayer(short seat)
{
    return find([=](const CPlayer& player) { return player.seat == seat && !isLooker(player); });
}

bool CCTable::getNextPlayer(RefPtr<IUser>& user)
{
    return stepOn(user, takesPart);
}

bool CCTable::getNextSeeer(RefPtr<IUser>& user)
{
    return stepOn(user, isLooker);
}

int CCTable::getPlayerCount()
{
    return static_cast<int>(std::ranges::count_if(players, [](const auto& entry) { return takesPart(*entry.second); }));
}

// Moves only Ready players to Playing, the state by which `reportGameEnd` and `DeletePlayer` later
// recognise them. The caller's game number is not written.
int CCTable::reportGameStart(long long*)
{
    for (const auto& [identity, player] : players)
        if (player->getState() == IUser::Ready)
            player->SetState(IUser::Playing);
    return 1;
}

int CCTable::reportGameEnd(TALLY* tallies, int count)
{
    // A null list or a count of 0 saves nothing, but the players below still go back to their
    // seats.
    for (int index = 0; tallies && index < count; ++index)
        SaveRobotsInfo(tallies[index]);

    // Found beforehand: the last player to get ready starts the next game, which this report does not end.
    std::vector<RefPtr<CPlayer>> finished;
    for (const auto& [identity, player] : players)
        if (player->getState() == IUser::Playing)
            finished.push_back(player);
    for (const RefPtr<CPlayer>& player : finished) {
        // Seated must come before the offer: a robot turns Ready inside `OfferStart`, and setting
        // the state afterwards would undo that.
        player->SetState(IUser::Seated);
        OfferStart(player);
        if (logic && !player->robot)
            logic->onReciveServerCommand(player, IGameLogic::PlayerSeated, kStartButton);
    }
    return 0;
}

void CCTable::SaveRobotsInfo(const TALLY& tally)
{
    // A tally whose ids match nobody at the table is skipped. Otherwise the score change is added
    // whatever the result, and the record is saved after each tally.
    const RefPtr<CPlayer> player = getRobot(tally.brandId, tally.numberId);
    if (!player)
        return;
    player->playTypeScore += tally.scoreChange;
    switch (tally.result) {
    case TALLY::Win: ++player->win; break;
    case TALLY::Lose: ++player->lose; break;
    case TALLY::Draw: ++player->draw; break;
    case TALLY::Escape: ++player->escape; break;
    }
    RobotRecord::save(*player);
}

int CCTable::reqRemoveUser(RefPtr<IUser> user, int reason, int detail)
{
    // The logic hears of it while the user is still in the map, so GameLogic's leave message goes
    // to him too. Erasing a user who is not in the map does nothing.
    if (logic)
        logic->onUserWillLeave(user, reason, detail);
    players.erase(user.get());
    return 0;
}

int CCTable::xChangePlayerSeat(RefPtr<IUser> first, RefPtr<IUser> second)
{
    // Both are checked first because `players[...]` would insert an empty entry for a stranger.
    // Only the seat numbers are swapped; the map is keyed by address and stays as it is.
    if (players.contains(first.get()) && players.contains(second.get()))
        std::swap(players[first.get()]->seat, players[second.get()]->seat);
    return 0;
}

int CCTable::sendSocketMessage(RefPtr<IUser> user, short id, const char* data, short length)
{
    // A negative length would become a huge size in the cast below, so such a message is dropped.
    if (length >= 0)
        server.sendSocketMessage(user, id, {data, static_cast<std::size_t>(length)});
    return 0;
}

int CCTable::userFilterChatMsg(RefPtr<IUser> user, char* text, short length)
{
    // The text ends at the first zero byte or after `length` characters, whichever comes first:
    // with a length of 10 and a zero at index 2, the logic gets two characters.
    if (logic && text && length >= 0)
        logic->onReciveServerCommand(user, IGameLogic::PlayerChat, {text, std::find(text, text + length, '\0')});
    return 0;
}

RefPtr<CPlayer> CCTable::find(const std::function<bool(const CPlayer&)>& wanted, const IUser* after) const
{
    // `upper_bound` needs only the order of the keys, so a walk can go on from a player who has
    // been erased in the meantime.
    const auto found = std::find_if(players.upper_bound(after), players.end(),
                                    [&](const auto& entry) { return wanted(*entry.second); });
    return found == players.end() ? RefPtr<CPlayer>() : found->second;
}

// Moves `user` on only when somebody is found. At the end of the walk it answers false and leaves
// `user` on the last one, whose reference keeps that address from being reused during the walk.
bool CCTable::stepOn(RefPtr<IUser>& user, bool (*wanted)(const CPlayer&)) const
{
    const RefPtr<CPlayer> next = find(wanted, user.get());
    if (next)
        user = next;
    return static_cast<bool>(next);
}
