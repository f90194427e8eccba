#include "server/HttpService.h"

#include "server/Listener.h"

#include <fmt/core.h>
#include <httplib.h>

namespace server {

HttpService::HttpService(httplib::Server& server) : server(server)
{
    server.set_keep_alive_max_count(1); // an idle connection would hold up the end
    const int port = server.bind_to_any_port(kLoopback);
    if (port <= 0)
        throw std::runtime_error("a web server cannot listen; is its certificate damaged?");
    hostAndPort = fmt::format("{}:{}", kLoopback, port);

    listening = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) // until then it could not be stopped
        std::this_thread::yield();
}

void HttpService::stop()
{
    if (!listening.joinable())
        return;
    server.stop();
    listening.join();
}

} // namespace server
