#include "platform/StringUtils.h"

#include <fmt/format.h>

namespace vela2d::StringUtils {

void vstos(const std::vector<std::string>& items, std::string_view separator, std::string& out)
{
    out = fmt::to_string(fmt::join(items, separator));
}

void stovs(std::string_view text, std::string_view separator, std::vector<std::string>& out)
{
    out = stovs(text, separator);
}

std::vector<std::string> stovs(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    if (text.empty() || separator.empty())
        return pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replace(std::string& text, std::string_view from, std::string_view to)
{
    if (!from.empty())
        vstos(stovs(text, from), to, text);
    return text;
}

} // namespace vela2d::StringUtils
