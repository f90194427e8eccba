/*
 * Collects input in a buffer that outlives each call, so a line may arrive in pieces and one read
 * may bring several lines.
 */
#include "desktop/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <array>

namespace desktop {

std::optional<std::string> LineReader::next(std::chrono::milliseconds patience)
{
    while (!ended && unread.find('\n') == std::string::npos) {
        pollfd input{descriptor, POLLIN};
        if (poll(&input, 1, static_cast<int>(patience.count())) <= 0)
            return std::nullopt;
        std::array<char, 4096> block;
        const ssize_t count = read(descriptor, block.data(), block.size());
        // Zero is the end of the input and a negative count is an error; both end the reading.
        ended = count <= 0;
        if (!ended)
            unread.append(block.data(), count);
    }
    if (unread.empty())
        return std::nullopt;
    // Without a newline this takes all that is left, so an unfinished last line still counts.
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

} // namespace desktop
