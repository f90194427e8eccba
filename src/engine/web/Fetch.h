#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vela2d {

inline constexpr std::string_view kFileScheme = "file://";

struct Fetched {
    std::string bytes;
    /// Where the redirects led.
    std::string url;
};

/// Gets what a web view needs, from the web or from a file, and hands it over in a later frame; nothing for a failure
/// or an error status.
void fetch(const std::string& url, std::function<void(std::optional<Fetched>)> onDone);

/// Only a page that is itself a file may lead to one.
bool mayRefer(const std::string& pageUrl, const std::string& url);

} // namespace vela2d
