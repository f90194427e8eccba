/*
 * Opens a loopback table with the local player in seat 0 and robots in seats 1 and 2, then feeds
 * it with the client's packets and a tick each frame. `start` introduces all three to the
 * listeners before any of them enters, because entering already sends packets about them. The
 * server and the console player it sets serve the later calls.
 */
#include "net/loopback/ConsoleManager.h"

#include "net/loopback/GameLogic.h"
#include "net/wire/AccountMessages.h"
#include "net/wire/RoomMessages.h"

namespace quxanta {

std::unique_ptr<IGameLogic> ConsoleManager::CreateGameLogic()
{
    return std::make_unique<GameLogic>();
}

void ConsoleManager::start()
{
    if (server) {
        // A listener may start again from within one of the old server's messages.
        server->ReleaseConsoles();
        // The old server's methods may still be running further up the call stack, so it must
        // outlive the assignment below.
        vela2d::Scheduler::getInstance()->keepUntilFrameEnd(server);
    }
    server = std::make_shared<CTestServer>();
    CTestServer& room = *server;
    room.InitTestServer();
    consolePlayer = room.CreateConsole(0, false);
    // A fresh server has its whole cast free, so none of the three comes back empty and they are
    // used unchecked below.
    const std::vector seated{consolePlayer, room.MakeOnePlayer(1, true), room.MakeOnePlayer(2, true)};

    introduce(seated);
    for (const RefPtr<CPlayer>& player : seated)
        room.EnterPlayer(player);
    timers.everyFrame("update", [this](float) { update(); });
}

void ConsoleManager::introduce(const std::vector<RefPtr<CPlayer>>& seated)
{
    sendPacket(ToolMobile::PlayerData{{.numid = consolePlayer->numberId,
                                       .userId = "10000",
                                       .nickName = consolePlayer->nickName,
                                       .face = static_cast<std::uint8_t>(consolePlayer->sex),
                                       .wealth = consolePlayer->getGameRich()}});
    // The local player is sent again here, now as one of the seats.
    for (const RefPtr<CPlayer>& player : seated)
        sendPacket(RoomClient::PlayerInfo{{.numid = player->numberId,
                                           .nickName = player->nickName,
                                           .right = player->getRight(),
                                           .sex = static_cast<std::uint8_t>(player->sex),
                                           .figures = {.score = player->getGameRich(), .exp = player->getGameExp()},
                                           .seat = player->seat}});
}

void ConsoleManager::reqGameReady()
{
    if (server)
        server->ReqGameReady(consolePlayer);
}

// Dropped before the first `start`; after it, each packet counts as coming from the console
// player.
void ConsoleManager::recvPacket(int id, std::string_view body)
{
    if (server)
        server->DealGameMessage(server->ListFindPlayer(consolePlayer->brandId, consolePlayer->numberId), id, body);
}

unsigned ConsoleManager::addConsoleScriptFunc(int handler, Listeners::Callback callback)
{
    return listeners.addEntry(handler, std::move(callback));
}

void ConsoleManager::update()
{
    // Needs no check: the timer is set up only after `server` is filled, and `server` is never
    // emptied again.
    server->OnTimer();
}

} // namespace quxanta
