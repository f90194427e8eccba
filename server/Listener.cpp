#include "server/Listener.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <system_error>

namespace server {

Listener::Listener()
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (!socket.Init() || ::bind(descriptor(), general, size) != 0 || ::listen(descriptor(), SOMAXCONN) != 0 ||
        ::getsockname(descriptor(), general, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    boundPort = ntohs(address.sin_port);
}

std::optional<Socket> Listener::accept()
{
    const int caller = ::accept4(descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (caller < 0)
        return std::nullopt;
    return Socket(caller);
}

} // namespace server
