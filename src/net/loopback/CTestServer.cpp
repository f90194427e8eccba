/*
 * Casts players from a fixed list of twelve, seats them at the table and passes messages between
 * them and the game. After `InitTestServer`, `MakeOnePlayer` picks a cast member, loads or creates
 * his record and adds him to the table; `CreateConsole` also lists him as a console. `EnterPlayer`
 * follows once he is seated. Messages from the logic return through `sendSocketMessage`, which
 * passes on only those meant for a console's player.
 */
#include "net/loopback/CTestServer.h"

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "net/loopback/ConsoleManager.h"
#include "net/loopback/RobotRecord.h"
#include "platform/SysFunc.h"

#include <algorithm>

using quxanta::ConsoleManager;

namespace {

constexpr int kFirstNumberId = 1000;
constexpr long long kStartingScore = 100'000;
/// The first is the local player's.
constexpr std::array<const char*, CTestServer::kCastSize> kNames{
    "我", "青团", "小露珠", "阿壳", "胖胖", "叶子", "花生", "点点", "慢慢", "大钳子", "夜光小子", "豆芽"};

RefPtr<CPlayer> firstOf(const std::vector<RefPtr<CPlayer>>& players, auto wanted)
{
    const auto found = std::ranges::find_if(players, wanted);
    return found == players.end() ? RefPtr<CPlayer>() : *found;
}

auto hasIds(std::int64_t brandId, std::int64_t numberId)
{
    return [=](const RefPtr<CPlayer>& player) { return player->brandId == brandId && player->numberId == numberId; };
}

} // namespace

void CTestServer::InitTestServer()
{
    // Only the first call builds the table; later ones leave the table and the consoles as they
    // are and just free the cast.
    if (std::exchange(firstStart, false)) {
        table.CreateTable(ConsoleManager::GetGameRule());
        table.InitTable();
    }
    players.clear();
    taken.reset();
}

RefPtr<CPlayer> CTestServer::ListAddPlayer(int seat)
{
    const auto player = RefPtr<CPlayer>::make();
    // Both tests come before the list grows, and a failed load marks nobody as taken, so a refusal
    // leaves no trace.
    if (players.size() == kCastSize || !LoadRobotsInfo(seat, *player))
        return {};
    return players.emplace_back(player);
}

RefPtr<CPlayer> CTestServer::MakeOnePlayer(int seat, bool robot)
{
    RefPtr<CPlayer> player = ListAddPlayer(seat);
    if (player) {
        player->seat = static_cast<short>(seat);
        player->robot = robot;
        // Being Seated already puts the player into the table's walks, before the logic has let
        // him in.
        player->SetState(IUser::Seated);
        table.AddPlayer(player);
    }
    return player;
}

RefPtr<CPlayer> CTestServer::CreateConsole(int seat, bool robot)
{
    RefPtr<CPlayer> player = MakeOnePlayer(seat, robot);
    if (player)
        consoles.push_back(player);
    return player;
}

void CTestServer::ReleaseConsole(int numberId, int brandId)
{
    // The ids arrive here in the opposite order to `hasIds`. The player keeps his seat and only
    // stops receiving messages.
    if (const auto console = std::ranges::find_if(consoles, hasIds(brandId, numberId)); console != consoles.end())
        consoles.erase(console);
}

RefPtr<CPlayer> CTestServer::ListFindPlayer(int seat) const
{
    return firstOf(players, [=](const RefPtr<CPlayer>& player) { return player->seat == seat; });
}

RefPtr<CPlayer> CTestServer::ListFindPlayer(std::int64_t brandId, std::int64_t numberId) const
{
    return firstOf(players, hasIds(brandId, numberId));
}

void CTestServer::EnterPlayer(const RefPtr<CPlayer>& player)
{
    // Compares by identity: only the player whom the table itself finds in that seat is put before
    // the logic.
    if (table.getPlayer(player->seat).get() == player.get())
        table.LogicEnterPlayer(player);
    table.OfferStart(player);
}

void CTestServer::DealGameMessage(const RefPtr<CPlayer>& player, int id, std::string_view body)
{
    table.DealGameMessage(player, id, body);
}

void CTestServer::sendSocketMessage(const RefPtr<IUser>& user, int id, std::string_view body)
{
    // The loop runs over a copy because a listener may call `start` from inside `sendPacket`,
    // which clears `consoles`.
    for (const RefPtr<CPlayer>& console : std::vector(consoles))
        if (user && table.getPlayer(console->seat).get() == user.get())
            ConsoleManager::getInstance()->sendPacket(id, body);
}

std::optional<std::size_t> CTestServer::chooseFromCast(int seat) const
{
    // Seat 0 is the local player's and gets index 0 without a look at `taken`.
    if (seat == 0)
        return 0;
    constexpr int kRobots = kCastSize - 1;
    // The shift drops bit 0, the local player. With all eleven robots taken, the loop below would
    // never end.
    if ((taken >> 1).count() == kRobots)
        return std::nullopt;
    std::size_t index = 0;
    // Adding 1 to the draw keeps index 0 out of it. A taken index is drawn again, and at least one
    // is free here.
    do
        index = static_cast<std::size_t>(vela2d::randomBelow(kRobots)) + 1;
    while (taken[index]);
    return index;
}

bool CTestServer::LoadRobotsInfo(int seat, CPlayer& player)
{
    vela2d::seedRandom(vela2d::WallClock::seconds());
    const std::optional<std::size_t> index = chooseFromCast(seat);
    if (!index)
        return false;
    taken.set(*index);
    // The number follows the cast index and not the seat: index 3 becomes 1003. It is set before
    // the load, which has nothing else to tell the players apart by.
    player.numberId = kFirstNumberId + static_cast<int>(*index);
    if (!RobotRecord::load(player)) {
        player.nickName = quxanta::SysFunc::UTF_8ToGB_18030_2000(kNames[*index]);
        player.playTypeScore = kStartingScore;
        player.sex = static_cast<signed char>(vela2d::randomBelow(2));
        RobotRecord::save(player);
    }
    return true;
}
