#include "game/RoomPlayers.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kOwnPlace = 1;

auto sitsOn(int seat)
{
    return [seat](const auto& entry) { return entry.second.seat == seat; };
}

} // namespace

bool RoomPlayers::getPlayerInfoByNumID(int id, PlayerInfo& player) const
{
    const auto found = playerInfos.find(id);
    if (found == playerInfos.end())
        return false;
    player = found->second;
    return true;
}

bool RoomPlayers::getPlayerInfoBySeat(int seat, PlayerInfo& player) const
{
    const auto found = std::ranges::find_if(playerInfos, sitsOn(seat));
    return found != playerInfos.end() && getPlayerInfoByNumID(found->first, player);
}

bool RoomPlayers::getSelfSeat(int& seat) const
{
    PlayerInfo self;
    if (!getSelfPlayerInfo(self))
        return false;
    seat = self.seat;
    return true;
}

int RoomPlayers::getMySeatNo() const
{
    int seat = 0;
    getSelfSeat(seat);
    return seat;
}

bool RoomPlayers::updatePlayerInfo(const PlayerStateInfo& news)
{
    if (!playerInfos.contains(news.numid))
        return false;
    PlayerInfo& player = playerInfos[news.numid];
    player.state = news.state;
    player.tableID = news.tableID;
    player.seat = news.seat;
    return true;
}

bool RoomPlayers::updatePlayerInfo(const PlayerNumInfo& news)
{
    if (!playerInfos.contains(news.numid))
        return false;
    playerInfos[news.numid].figures = news.figures;
    return true;
}

bool RoomPlayers::updateSelfData(const PlayerNumInfo& news)
{
    if (news.numid != numid)
        return false;
    if (news.figures.score > selfFigures.score) {
        // The scores are the server's, and may lie further apart than their own type can count.
        const std::uint64_t rise = static_cast<std::uint64_t>(news.figures.score) - selfFigures.score;
        const std::uint64_t room = std::numeric_limits<std::int64_t>::max() - scoreGain;
        scoreGain += static_cast<std::int64_t>(std::min(rise, room));
    }
    selfFigures = news.figures;
    return true;
}

void RoomPlayers::delPlayerInfoBySeat(int seat)
{
    if (const auto found = std::ranges::find_if(playerInfos, sitsOn(seat)); found != playerInfos.end())
        playerInfos.erase(found);
}

void RoomPlayers::delOtherPlayersInfo()
{
    std::erase_if(playerInfos, [seat = getMySeatNo()](const auto& entry) { return entry.second.seat != seat; });
}

int RoomPlayers::localToSeat(int local) const
{
    return turn(local, +1);
}

int RoomPlayers::seatToLocal(int seat) const
{
    return turn(seat, -1);
}

int RoomPlayers::turn(int position, int direction) const
{
    int ownSeat = 0;
    if (position < 0)
        return -1;
    if (position >= kSeats || !getSelfSeat(ownSeat))
        return kNoSeat;
    return (position + direction * ((ownSeat - kOwnPlace) % kSeats) + kSeats) % kSeats;
}
