#pragma once

#include "engine/scene/Node.h"

/// The flame at a flame thrower's nozzle. It is only a show: the part does the damage.
class Fire : public vela2d::Node {
public:
    Fire();
};
