#pragma once

#include <fmt/core.h>

#include <string_view>

namespace vela2d {

/// Writes one line to standard error, from any thread.
void writeLog(std::string_view tag, std::string_view line);

/// A line under a tag of the caller's, as the device's system log has them.
template <class... Args>
void logTagged(std::string_view tag, fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(tag, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A line in the engine's own log.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog("vela2d", fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace vela2d
