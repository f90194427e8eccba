#pragma once

#include "support/ChildProcess.h"

#include <functional>
#include <map>

namespace support {

/// The whole game as ./play starts it, with Java, the library and the local server, played through drive commands.
/// A command that fails, or a wait that is in vain, throws and so ends the test.
class DrivenGame {
public:
    /// A second game on the same folder is a restart. `options` are added to the command line.
    explicit DrivenGame(const std::string& dataFolder, const std::vector<std::string>& options = {});

    /// Answers the game's line of JSON.
    std::string command(const std::string& line);
    /// Key names, separated by spaces. The screen gets time to settle after each.
    void press(const std::string& keys);
    /// Both run at the real pace.
    void awaitShown(const std::string& name);
    void await(const std::function<bool()>& done);

    bool shows(const std::string& name) { return look().contains(name); }
    std::string textOf(const std::string& name) { return look().at(name); }

    /// From the launch through login, film and title.
    void enterLobby();
    /// Answers the status as `waitpid` gives it.
    int quit() { return process.stop(); }
    int processId() const { return process.id(); }

private:
    /// The texts of the nodes that are shown, by their names without a prefix.
    std::map<std::string, std::string> look();

    ChildProcess process;
};

} // namespace support
