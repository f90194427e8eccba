#pragma once

#include "net/Socket.h"

#include <optional>

namespace server {

inline constexpr const char* kLoopback = "127.0.0.1";

/// Waits for connections from this machine alone, on a port that the system chooses.
class Listener {
public:
    /// Throws when there is no port to be had.
    Listener();

    int port() const { return boundPort; }
    int descriptor() const { return socket.GetDescriptor(); }
    /// The next caller, if one is waiting.
    std::optional<Socket> accept();

private:
    Socket socket;
    int boundPort = 0;
};

} // namespace server
