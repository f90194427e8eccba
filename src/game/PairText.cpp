#include "game/PairText.h"

#include "platform/StringUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

using vela2d::StringUtils::stovs;

namespace PairText {
namespace {

bool readPair(std::string_view piece, Pairs& pairs)
{
    const std::vector<std::string> parts = stovs(piece, "=");
    if (parts.size() != 2)
        return false;
    pairs[parts[0]] = parts[1];
    return true;
}

bool readTable(std::string_view piece, Tables& tables)
{
    std::vector<std::string> parts = stovs(piece, "{");
    if (parts.size() != 2 || !parts[0].ends_with('=') || !parts[1].ends_with('}'))
        return false;
    std::string& name = parts[0];
    std::string& content = parts[1];
    name.pop_back();
    content.pop_back();
    std::erase_if(content, [](char character) { return character == '[' || character == ']'; });

    Pairs table;
    if (!std::ranges::all_of(stovs(content, ","), [&](const std::string& pair) { return readPair(pair, table); }))
        return false;
    tables[name] = std::move(table);
    return true;
}

} // namespace

std::optional<std::string_view> find(std::string_view text, std::string_view key)
{
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find(';'));
        const std::size_t equals = pair.find('=');
        if (equals != pair.npos && pair.substr(0, equals) == key)
            return pair.substr(equals + 1);
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
    }
    return std::nullopt;
}

bool getStringByKey(std::string_view text, std::string_view key, std::string& value)
{
    const auto found = find(text, key);
    if (found)
        value = *found;
    return found.has_value();
}

void setStringByKey(std::string& text, std::string_view key, std::string_view value)
{
    if (const auto old = find(text, key)) {
        text.replace(static_cast<std::size_t>(old->data() - text.data()), old->size(), value);
        return;
    }
    if (!text.empty() && !text.ends_with(';'))
        text += ';';
    text += fmt::format("{}={};", key, value);
}

std::string getLuaStrValue(std::string_view text, std::string_view key)
{
    std::string_view value = find(text, key).value_or("");
    if (value.size() > 1 && value.starts_with('\'') && value.ends_with('\''))
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

int getLuaIntValue(std::string_view text, std::string_view key)
{
    return leadingNumber(find(text, key).value_or(""));
}

bool getLuaMapStr(std::string_view text, Pairs& plain, Tables& tables)
{
    plain.clear();
    tables.clear();
    return std::ranges::all_of(stovs(text, ";"), [&](const std::string& piece) {
        return piece.find('{') == piece.npos ? readPair(piece, plain) : readTable(piece, tables);
    });
}

int leadingNumber(std::string_view text)
{
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

} // namespace PairText
