/*
 * Starts the server program on a data folder and reads its stored record back. The constructor
 * blocks until the server has printed its first line, so that tests do not reach for it too early.
 */
#include "support/ServerProcess.h"

#include "server/Database.h"
#include "support/Paths.h"

namespace support {
namespace {

std::vector<std::string> command(const std::string& dataFolder, std::vector<std::string> options)
{
    options.insert(options.begin(), {buildDir() + "/pelliquo-server", "--data", dataFolder});
    return options;
}

} // namespace

ServerProcess::ServerProcess(const std::string& dataFolder, const std::vector<std::string>& options)
    : config(dataFolder + "/config"), process(command(dataFolder, options))
{
    process.readLine(); // "ready"
}

PlayerGameData storedRecordIn(const std::string& dataFolder)
{
    // `at` throws if no account has been stored yet.
    return PlayerGameData::fromText(
        server::Database(dataFolder + "/server.db").run("SELECT record FROM accounts").at(0).at(0));
}

} // namespace support
