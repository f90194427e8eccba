#pragma once

#include "net/loopback/CCTable.h"

#include <array>
#include <bitset>
#include <optional>
#include <vector>

/// A room server in miniature: a dozen players to pick from, one table, and the consoles, which are the players whose
/// messages go to this client.
class CTestServer {
public:
    static constexpr std::size_t kCastSize = 12;

    void InitTestServer();
    void OnTimer() { table.OnTimer(); }

    /// All three answer an empty reference when nobody is left to take the seat.
    RefPtr<CPlayer> ListAddPlayer(int seat);
    RefPtr<CPlayer> MakeOnePlayer(int seat, bool robot);
    RefPtr<CPlayer> CreateConsole(int seat, bool robot);
    void ReleaseConsole(int numberId, int brandId);
    void ReleaseConsoles() { consoles.clear(); }

    RefPtr<CPlayer> ListFindPlayer(int seat) const;
    RefPtr<CPlayer> ListFindPlayer(std::int64_t brandId, std::int64_t numberId) const;

    void EnterPlayer(const RefPtr<CPlayer>& player);
    void ReqGameReady(const RefPtr<CPlayer>& player) { table.ReqGameReady(player); }
    void DealGameMessage(const RefPtr<CPlayer>& player, int id, std::string_view body);
    /// Messages for robots go nowhere.
    void sendSocketMessage(const RefPtr<IUser>& user, int id, std::string_view body);

    CCTable table{*this};

private:
    std::optional<std::size_t> chooseFromCast(int seat) const;
    bool LoadRobotsInfo(int seat, CPlayer& player);

    std::vector<RefPtr<CPlayer>> players;
    std::vector<RefPtr<CPlayer>> consoles;
    std::bitset<kCastSize> taken;
    bool firstStart = true;
};
