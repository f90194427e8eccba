/*
 * Builds map values and reads values back as text or as a map.
 */
#include "engine/core/Value.h"

namespace vela2d {

// Copies of a value share this one map, which is const and so cannot change under them.
Value::Value(ValueMap map) : content(std::make_shared<const ValueMap>(std::move(map))) {}

std::string Value::asString() const
{
    if (const auto* number = std::get_if<int>(&content))
        return std::to_string(*number);
    const auto* text = std::get_if<std::string>(&content);
    return text ? *text : std::string();
}

ValueMap Value::asValueMap() const
{
    const auto* map = std::get_if<std::shared_ptr<const ValueMap>>(&content);
    return map ? **map : ValueMap();
}

} // namespace vela2d
