#pragma once

#include <string>
#include <string_view>

namespace quxanta {

/// `text` in quotes, as JSON or a script would spell it. Nothing in it can end the string, and bytes that are not UTF-8
/// become U+FFFD.
std::string jsonText(std::string_view text);

} // namespace quxanta
