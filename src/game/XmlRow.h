#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One element of an XML table: a part, a level, a hint. Attributes that are absent or are not numbers read as the
/// empty text or 0.
struct XmlRow {
    /// The rows under the root element of an asset, in file order; nothing if the file is missing or malformed.
    static std::optional<std::vector<XmlRow>> readTable(const std::string& file);

    bool has(std::string_view attribute) const { return attributes.contains(attribute); }
    std::string text(std::string_view attribute) const;
    int integer(std::string_view attribute) const;
    float real(std::string_view attribute) const;

    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlRow> children;
};
