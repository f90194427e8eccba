/*
 * Wraps the system calls of a TCP socket so that a caller can poll it from a frame loop. Init must
 * come before Connect, which may only begin the connection; IsConnected then tells how it went,
 * and Send, Flush and Recv move the bytes. Failures stay in errno, so IsTransientError has to be
 * asked before another call overwrites it.
 */
#include "net/Socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {

constexpr int kHighestPort = 65535;

} // namespace

bool Socket::Init()
{
    Close();
    descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    // A save must leave at once: the game may end before the system would have batched it with the next.
    const int on = 1;
    return descriptor != kClosed && ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

int Socket::Connect(const std::string& host, int port)
{
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (host.empty() || port <= 0 || port > kHighestPort ||
        ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        // A failed lookup is told by its return value, and a refused argument makes no call at
        // all, so errno is set here: a stale EINPROGRESS would look like a connection under way.
        errno = EHOSTUNREACH;
        return -1;
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> address(found, ::freeaddrinfo);
    return ::connect(descriptor, address->ai_addr, address->ai_addrlen);
}

bool Socket::Close()
{
    // The member is reset as the descriptor is closed, so a second Close cannot close a number
    // that the system has since given out again.
    if (descriptor != kClosed)
        ::close(std::exchange(descriptor, kClosed));
    return true;
}

ssize_t Socket::Send(std::string_view bytes)
{
    return descriptor == kClosed ? 0 : ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

ssize_t Socket::Recv(std::span<char> buffer)
{
    return descriptor == kClosed ? 0 : ::recv(descriptor, buffer.data(), buffer.size(), 0);
}

void Socket::Flush(std::string& bytes)
{
    if (bytes.empty())
        return;
    // A partial send keeps the tail: if 10 of 25 bytes are taken, 15 wait for the next call.
    if (const ssize_t sent = Send(bytes); sent >= 0)
        bytes.erase(0, static_cast<std::size_t>(sent));
    else if (!IsTransientError())
        bytes.clear();
}

ConnectStatus Socket::IsConnected()
{
    // A connection attempt that has ended, well or badly, makes poll report the socket; SO_ERROR
    // then tells which it was.
    if (!isReadyFor(POLLOUT))
        return ConnectStatus::Connecting;
    int error = 0;
    socklen_t size = sizeof error;
    const bool sound = ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    return sound ? ConnectStatus::Connected : ConnectStatus::SocketError;
}

bool Socket::IsReadable() const
{
    return isReadyFor(POLLIN);
}

bool Socket::IsTransientError()
{
    return errno == EAGAIN || errno == EINTR;
}

bool Socket::isReadyFor(short events) const
{
    pollfd watched{.fd = descriptor, .events = events};
    return ::poll(&watched, 1, 0) > 0;
}
