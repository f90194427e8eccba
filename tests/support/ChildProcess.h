#pragma once

#include "net/Socket.h"

#include <optional>
#include <string>
#include <vector>

namespace support {

/// A program that is spoken to in lines, and that ends when its input does: at the latest with this object.
class ChildProcess {
public:
    /// The program's path, then its arguments.
    explicit ChildProcess(std::vector<std::string> words);
    ~ChildProcess() { stop(); }

    void writeLine(const std::string& line);
    /// Waits for one. Throws if the program ends first.
    std::string readLine();
    /// Ends its input, and answers its status as `waitpid` gives it.
    int stop();
    /// The system's number for it, until it is stopped.
    int id() const { return pid; }

private:
    std::string program;
    std::optional<Socket> streams;
    int pid = 0;
};

} // namespace support
