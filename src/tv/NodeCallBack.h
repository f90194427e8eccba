#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace Tv {

enum _NodeCallBackType {
    NodeCallBack_GetFocus,
    NodeCallBack_LoseFocus,
    NodeCallBack_Enter,
    NodeCallBack_Back,
    NodeCallBack_Menu,
    NodeCallBack_Up,
    NodeCallBack_Down,
    NodeCallBack_Left,
    NodeCallBack_Right,
};

/// What a screen wants to hear about one of its nodes. Any of the callbacks may be empty.
struct str_NodeCallBack {
    vela2d::NodeRef<> node;
    std::array<std::function<void(vela2d::Node*)>, NodeCallBack_Right + 1> callbacks;
};

} // namespace Tv
