#pragma once

#include "game/PlayerGameData.h"
#include "support/ChildProcess.h"

namespace support {

/// The real local server, as a process of its own that ends with this object.
class ServerProcess {
public:
    /// Returns when the server is ready, and throws if it never is. A second server on the same `dataFolder` finds the
    /// accounts and keys of the first.
    explicit ServerProcess(const std::string& dataFolder, const std::vector<std::string>& options = {});

    /// Holds the three files that lead the game to this server.
    const std::string& configFolder() const { return config; }
    /// Ends it as the end of the game would, and answers its status as `waitpid` gives it.
    int stop() { return process.stop(); }
    int processId() const { return process.id(); }

private:
    std::string config;
    ChildProcess process;
};

/// The record of the one device that the server with that data folder knows, as it has stored it.
PlayerGameData storedRecordIn(const std::string& dataFolder);

} // namespace support
