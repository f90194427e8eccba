#pragma once

#include <rapidjson/document.h>

#include <string>

namespace quxanta::json {

/// What the order server answers and what the device keeps of orders is read field by field, and a field that is
/// missing or of another kind reads as nothing rather than failing.
using Value = rapidjson::Value;

/// Null where there is no such member, or no object.
inline const Value& member(const Value& object, const char* name)
{
    static const Value null;
    return object.IsObject() && object.HasMember(name) ? object[name] : null;
}

inline std::string text(const Value& value)
{
    return value.IsString() ? value.GetString() : "";
}

inline int number(const Value& value, int fallback)
{
    return value.IsInt() ? value.GetInt() : fallback;
}

} // namespace quxanta::json
