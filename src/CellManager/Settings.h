#pragma once

#include <map>
#include <optional>
#include <string>

namespace quxanta {

/// A configuration file: XML whose root has one child for each setting, with the attributes `key` and `value`. A child
/// that lacks either is skipped, and a later one overrides an earlier one.
class Settings {
public:
    /// Nothing when the text is not XML with a root.
    static std::optional<Settings> parse(std::string_view xml);
    /// Nothing, and a line in the log, when the file is missing or cannot be parsed.
    static std::optional<Settings> read(const std::string& file);

    std::string text(std::string_view key, std::string_view fallback = {}) const;
    /// The value's leading digits, or 0 when it has none; the fallback is for a key that is absent.
    int number(std::string_view key, int fallback = 0) const;
    /// A setting may be given for each provider's channel, which the attribute `sdkid` names. Of those the first holds.
    std::string textFor(int channel, std::string_view key) const;

    std::map<std::string, std::string, std::less<>> values;
    std::map<std::pair<int, std::string>, std::string> channelValues;
};

} // namespace quxanta
