#pragma once

#include "engine/layout/NodeReader.h"

namespace Tv {

/// A widget that does nothing itself, and means something to the focus controller by its class. It is focusable while
/// its child "Node_Size" takes touches.
class FocusWidget : public vela2d::Widget, public vela2d::InertCallbackBinder {
public:
    /// The child that gives the widget its extent and switches it on and off; null when there is none.
    vela2d::Widget* sizeNode() const;
};

/// Holds the controls that the arrow keys move among: those of a screen, or of a popup over it.
class TvLayer : public FocusWidget {
public:
    static std::shared_ptr<TvLayer> create() { return std::make_shared<TvLayer>(); }
};

/// A control that is not an ordinary button: a card, a spot on the map.
class TvButton : public FocusWidget {
public:
    static std::shared_ptr<TvButton> create() { return std::make_shared<TvButton>(); }
};

class TvLayerReader : public vela2d::PlainReader<TvLayerReader, TvLayer> {};
class TvButtonReader : public vela2d::PlainReader<TvButtonReader, TvButton> {};

} // namespace Tv
