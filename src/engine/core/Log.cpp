#include "engine/core/Log.h"

#include <cstdio>

namespace vela2d {

void writeLog(std::string_view tag, std::string_view line)
{
    // One write keeps the lines of different threads apart, and a closed stream is no reason to throw.
    const std::string text = fmt::format("[{}] {}\n", tag, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace vela2d
