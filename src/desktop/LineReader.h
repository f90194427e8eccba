#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace desktop {

/// Reads lines from a pipe or terminal without ever waiting longer than it is told to.
class LineReader {
public:
    explicit LineReader(int descriptor) : descriptor(descriptor) {}

    /// The next line, without its end. Nothing if the input has ended, or stays silent for that long.
    std::optional<std::string> next(std::chrono::milliseconds patience);
    bool hasEnded() const { return ended && unread.empty(); }

private:
    int descriptor;
    std::string unread;
    bool ended = false;
};

} // namespace desktop
