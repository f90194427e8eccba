#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vela2d::StringUtils {

/// Joins `items` into `out`, with the separator between neighbours.
void vstos(const std::vector<std::string>& items, std::string_view separator, std::string& out);

/// Splits `text` into `out`, keeping empty pieces. An empty text or separator gives no pieces at all.
void stovs(std::string_view text, std::string_view separator, std::vector<std::string>& out);
/// The same pieces, as the result.
std::vector<std::string> stovs(std::string_view text, std::string_view separator);

/// Replaces every `from` in `text`, never searching what it has put in, and returns a copy.
std::string replace(std::string& text, std::string_view from, std::string_view to);

/// Marks a text that the player sees. Our sources are UTF-8 already, so there is nothing to convert.
inline std::string UTF8Str(std::string text)
{
    return text;
}

} // namespace vela2d::StringUtils
