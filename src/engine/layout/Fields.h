#pragma once

// The fields of a layout file as the engine's own types. Only the layout folder includes this.

#include "engine/scene/Node.h"

#include <layout_generated.h>

namespace vela2d {

using Numbers = flatbuffers::Vector<float>;

/// A list that is too short repeats its last number: one scale serves both axes, one border all four sides.
inline float numberAt(const Numbers& numbers, unsigned index)
{
    return numbers.size() == 0 ? 0 : numbers[std::min(index, numbers.size() - 1)];
}

inline Vec2 toVec2(const Numbers& numbers)
{
    return {numberAt(numbers, 0), numberAt(numbers, 1)};
}

inline Size toSize(const Numbers& numbers)
{
    return {numberAt(numbers, 0), numberAt(numbers, 1)};
}

inline std::string_view toText(const flatbuffers::String* text)
{
    return text ? text->string_view() : std::string_view();
}

inline Color toColor(const flatbuffers::String* text)
{
    return Color::parse(toText(text));
}

inline std::string_view idOf(const schema::NodeDef& node)
{
    return toText(node.id() ? node.id() : node.name());
}

/// The first node below `parent` that its layout calls `id`. In "rig/arm", each id is looked for below the one before.
inline Node* findById(const Node& parent, std::string_view id)
{
    const std::string_view first = id.substr(0, id.find('/'));
    Node* found = parent.findDescendantIf(
        [first](const Node& node) { return node.origin.definition && idOf(*node.origin.definition) == first; });
    return found && first != id ? findById(*found, id.substr(first.size() + 1)) : found;
}

} // namespace vela2d
