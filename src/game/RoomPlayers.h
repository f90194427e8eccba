#pragma once

#include "game/PlayerInfo.h"

#include <map>

/// Who is in the room that the player has joined, and where they sit.
class RoomPlayers {
public:
    static constexpr int kSeats = 3;
    static constexpr int kNoSeat = kSeats;

    enum class RoomStage { Outside, ChoosingPlaza, InRoom };

    int numid = 0; ///< The player's own number.
    PlayerFigures selfFigures;
    std::int64_t scoreGain = 0; ///< The sum of all rises of the own score.
    RoomStage roomStage = RoomStage::Outside;
    bool enteredRoom = false;
    std::map<int, PlayerInfo> playerInfos; ///< By number.

    void addPlayerInfo(const PlayerInfo& player) { playerInfos[player.numid] = player; }

    /// These answer false, and leave their last argument alone, when there is no such player.
    bool getPlayerInfoByNumID(int id, PlayerInfo& player) const;
    bool getSelfPlayerInfo(PlayerInfo& player) const { return getPlayerInfoByNumID(numid, player); }
    bool getPlayerInfoBySeat(int seat, PlayerInfo& player) const;
    bool getSelfSeat(int& seat) const;
    int getMySeatNo() const;

    /// False when the news is about a stranger.
    bool updatePlayerInfo(const PlayerStateInfo& news);
    bool updatePlayerInfo(const PlayerNumInfo& news);
    /// False when the news is about somebody else.
    bool updateSelfData(const PlayerNumInfo& news);

    void delPlayerInfoBySeat(int seat);
    void delPlayerInfoByNumID(int id) { playerInfos.erase(id); }
    /// Keeps those who share the own seat.
    void delOtherPlayersInfo();
    void clearPlayerInfos() { playerInfos.clear(); }
    void setPlayerInfos(std::map<int, PlayerInfo> players) { playerInfos = std::move(players); }

    /// Between the table's seats and the places on screen, where the player always has place 1. A negative number
    /// gives -1; one that is too large, or any while the player has no seat, gives `kNoSeat`.
    int localToSeat(int local) const;
    int seatToLocal(int seat) const;

private:
    int turn(int position, int direction) const;
};
