#pragma once

#include "engine/scene/Node.h"

namespace vela2d {

/// A node that covers the screen, with its anchor at the bottom left.
class Layer : public Node {
public:
    Layer();
};

/// The root of all that is on the screen at one time.
class Scene : public Layer {};

} // namespace vela2d
