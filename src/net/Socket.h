#pragma once

#include <sys/types.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>

/// How far a connection has got.
enum class ConnectStatus { Idle = 0, Connected = 1, Connecting = 2, SocketError = 4, TimedOut = 5 };

/// One non-blocking IPv4 TCP socket. It is never waited on; failures are left in `errno`.
class Socket {
public:
    Socket() = default;
    /// Takes over an open descriptor.
    explicit Socket(int descriptor) : descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, kClosed)) {}
    ~Socket() { Close(); }

    bool Init();
    /// 0 when connected at once, else -1; with `EINPROGRESS` the connection is under way.
    int Connect(const std::string& host, int port);
    bool Close();

    /// Both answer 0 on a closed socket. Sending to a peer that has gone is an error, not a signal.
    ssize_t Send(std::string_view bytes);
    ssize_t Recv(std::span<char> buffer);
    /// Sends as much of `bytes` as the socket takes, and leaves the rest in it. What a broken connection cannot
    /// take is dropped: the break shows in a read, once all that the peer had sent has been read.
    void Flush(std::string& bytes);

    ConnectStatus IsConnected();
    bool IsReadable() const;
    int GetDescriptor() const { return descriptor; }

    /// Whether the call that has just failed may work later.
    static bool IsTransientError();

private:
    static constexpr int kClosed = -1;

    bool isReadyFor(short events) const;

    int descriptor = kClosed;
};
