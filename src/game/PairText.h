#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Texts of the form "key=value;key=value": the player record, the application configuration, a table's rules.
/// Keys match as a whole, the first pair with a key counts, and a value is all that follows the pair's first "=".
namespace PairText {

/// The value, as a view into `text`.
std::optional<std::string_view> find(std::string_view text, std::string_view key);

/// Leaves `value` alone and answers false when the key is missing.
bool getStringByKey(std::string_view text, std::string_view key, std::string& value);
/// Replaces the value where it stands, or appends the pair.
void setStringByKey(std::string& text, std::string_view key, std::string_view value);

/// The value without its enclosing single quotes, if it has them; empty when missing.
std::string getLuaStrValue(std::string_view text, std::string_view key);
int getLuaIntValue(std::string_view text, std::string_view key);

using Pairs = std::map<std::string, std::string>;
using Tables = std::map<std::string, Pairs>;

/// Reads every pair, and every table such as "t={[x]=2,y=3}". Stops with false at the first piece that is neither.
bool getLuaMapStr(std::string_view text, Pairs& plain, Tables& tables);

/// The decimal number that the text begins with, held within the range of an int; 0 when there is none.
int leadingNumber(std::string_view text);

} // namespace PairText
