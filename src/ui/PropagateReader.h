#pragma once

#include "engine/layout/NodeReader.h"

namespace quxanta {

/// Lets a layout hold a bare widget, which draws nothing and only passes its touches on to a listener.
class PropagateReader : public vela2d::PlainReader<PropagateReader, vela2d::Widget> {};

} // namespace quxanta
