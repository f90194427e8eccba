#include "server/GameServer.h"

#include "engine/core/Log.h"

#include <poll.h>
#include <unistd.h>

namespace server {
namespace {

constexpr std::size_t kMaxClients = 64;
constexpr std::size_t kReadSize = 64 * 1024;
/// A client that lets this much pile up is not reading.
constexpr std::size_t kMaxOutbox = 1024 * 1024;

bool isCut(int lifeline)
{
    pollfd watched{.fd = lifeline, .events = POLLIN};
    char ignored = 0;
    return ::poll(&watched, 1, 0) > 0 && ::read(lifeline, &ignored, 1) <= 0;
}

} // namespace

GameServer::GameServer(Realm realm, Accounts& accounts) : realm(std::move(realm)), accounts(accounts)
{
    this->realm.port = port();
}

void GameServer::run(int lifeline)
{
    for (bool lastRound = false; !lastRound;) {
        waitForWork(lifeline);
        lastRound = isCut(lifeline);
        clients.remove_if([](Client& client) { return !serve(client); });
        if (auto caller = listener.accept(); caller && clients.size() < kMaxClients)
            clients.push_back({std::move(*caller), Session(realm, accounts)});
    }
}

void GameServer::waitForWork(int lifeline) const
{
    std::vector<pollfd> watched{{.fd = lifeline, .events = POLLIN}, {.fd = listener.descriptor(), .events = POLLIN}};
    for (const auto& [socket, session] : clients) {
        const short events = session.outbox.empty() ? POLLIN : POLLIN | POLLOUT;
        watched.push_back({.fd = socket.GetDescriptor(), .events = events});
    }
    ::poll(watched.data(), watched.size(), -1);
}

bool GameServer::serve(Client& client)
{
    auto& [socket, session] = client;
    std::array<char, kReadSize> buffer;
    const ssize_t received = socket.Recv(buffer);
    if (received == 0 || (received < 0 && !Socket::IsTransientError()))
        return false;
    if (received > 0 && !session.receive({buffer.data(), static_cast<std::size_t>(received)})) {
        vela2d::logTagged("server", "dropped a client that does not speak the protocol");
        return false;
    }
    socket.Flush(session.outbox); // a client that has gone is still read to the end, where its last save may wait
    return session.outbox.size() <= kMaxOutbox;
}

} // namespace server
