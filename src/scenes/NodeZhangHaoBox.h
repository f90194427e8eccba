#pragma once

#include "engine/scene/Node.h"

/// The lobby's account box: the player's id, how far both difficulties have been played, and the heroes' levels, as
/// they are at the moment when it opens. It has no controls; the lobby's account button keeps the focus.
class NodeZhangHaoBox : public vela2d::Node {
public:
    /// False when the layout cannot be loaded.
    bool init();

private:
    void setBtnCallback();
    void keyBackClicked();

    vela2d::NodeRef<> rootNode;
};
