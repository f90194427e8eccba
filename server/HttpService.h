#pragma once

#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

/// Keeps a web server answering on a loopback port, from threads of its own, for as long as this object lives.
class HttpService {
public:
    /// The server has its routes already. Throws when it cannot listen.
    explicit HttpService(httplib::Server& server);
    ~HttpService() { stop(); }

    /// Stops answering, once the requests under way have been answered. Once is enough.
    void stop();

    /// The host and the port.
    const std::string& address() const { return hostAndPort; }

private:
    httplib::Server& server;
    std::string hostAndPort;
    std::thread listening;
};

} // namespace server
