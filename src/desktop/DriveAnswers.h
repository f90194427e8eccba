#pragma once

#include "engine/scene/Node.h"

namespace desktop {

/// The named nodes on the screen, in drawing order.
std::vector<const vela2d::Node*> shownNodes();

// Each is one line of valid JSON, whatever bytes a name or text holds.

std::string answerOk();
std::string answerError(std::string_view reason);
/// The focus, and the shown nodes with their texts and world boxes.
std::string answerLook();

} // namespace desktop
