#pragma once

#include "server/Listener.h"
#include "server/Session.h"

#include <list>

namespace server {

/// Serves the game's link to every client that calls, all on one thread.
class GameServer {
public:
    /// Listens from now on; `realm` need not know the port.
    GameServer(Realm realm, Accounts& accounts);

    int port() const { return listener.port(); }
    /// Serves until the other end of `lifeline` is closed, and then takes in what the clients have already sent.
    void run(int lifeline);

private:
    struct Client {
        Socket socket;
        Session session;
    };

    void waitForWork(int lifeline) const;
    /// False when the client has gone or must go.
    static bool serve(Client& client);

    Listener listener;
    Realm realm;
    Accounts& accounts;
    std::list<Client> clients;
};

} // namespace server
