#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

namespace vela2d {

class Value;
using ValueMap = std::unordered_map<std::string, Value>;

/// A text, a number or a map of further values, for data whose shape only its two ends know.
class Value {
public:
    Value() = default;
    Value(std::string text) : content(std::move(text)) {}
    Value(const char* text) : content(std::string(text)) {}
    Value(int number) : content(number) {}
    explicit Value(ValueMap map);

    /// A number in decimal; empty for a map.
    std::string asString() const;
    /// Empty for anything but a map.
    ValueMap asValueMap() const;

private:
    std::variant<std::string, int, std::shared_ptr<const ValueMap>> content;
};

} // namespace vela2d
