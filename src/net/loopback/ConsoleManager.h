#pragma once

#include "engine/core/Singleton.h"
#include "engine/core/Timers.h"
#include "net/loopback/CTestServer.h"
#include "net/wire/Message.h"
#include "platform/ListenerTable.h"

namespace quxanta {

/// The front of the loopback room server, which lets a room game be played without a network: it seats the player with
/// two robots and exchanges the packets that a room server would. Nothing runs until `start`.
class ConsoleManager : public vela2d::Singleton<ConsoleManager> {
public:
    using Listeners = ListenerTable<int /*id*/, std::string_view /*body*/>;
    using QXConsoleScriptHandlerEntry = Listeners::Entry;

    static int GetMaxPlayerCount() { return ITable::kChairs; }
    static int GetMinPlayerCount() { return ITable::kChairs; }
    static std::string GetGameRule() { return ""; }
    static std::unique_ptr<IGameLogic> CreateGameLogic();

    /// Opens a new table in place of the old one.
    void start();
    void reqGameReady();
    /// Null before the first start.
    const std::shared_ptr<CTestServer>& getServer() const { return server; }

    /// From the client to the table.
    void recvPacket(int id, std::string_view body);
    /// From the table to the client's listeners, at once.
    void sendPacket(int id, std::string_view body) { listeners.notify(id, body); }
    template <class Message>
    void sendPacket(const Message& message)
    {
        sendPacket(Message::kId, wire::encode(message));
    }

    /// An owner that is already listening keeps its first callback.
    void addConsoleDelegate(const void* owner, Listeners::Callback callback)
    {
        listeners.add(owner, std::move(callback));
    }
    bool removeConsoleDelegate(const void* owner) { return listeners.remove(owner); }
    unsigned addConsoleScriptFunc(int handler, Listeners::Callback callback);
    void removeConsoleScriptFunc(unsigned id) { listeners.removeEntry(id); }

private:
    void update();
    void introduce(const std::vector<RefPtr<CPlayer>>& seated);

    std::shared_ptr<CTestServer> server;
    RefPtr<CPlayer> consolePlayer;
    Listeners listeners;
    vela2d::Timers timers;
};

} // namespace quxanta
