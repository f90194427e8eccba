#pragma once

#include "desktop/Descriptor.h"

#include <filesystem>

namespace desktop {

/// The local server's process. It serves until its standard input ends, so it cannot outlive even a game that is
/// killed.
class LocalServer {
public:
    /// Starts it, without waiting. Throws, with a line for the player, if it cannot.
    LocalServer(const std::filesystem::path& program, std::filesystem::path stateFolder);
    /// Gives it a moment to store what it has received.
    ~LocalServer();

    /// Waits until it listens, and answers the folder with the configuration that it wrote for the game.
    std::filesystem::path awaitConfiguration() const;

private:
    std::filesystem::path folder;
    Descriptor input;
    Descriptor output;
    pid_t process = 0;
};

} // namespace desktop
