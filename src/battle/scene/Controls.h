#pragma once

#include "engine/scene/Node.h"
#include "tv/TvControl.h"

/// Has a key call `action` while the node of that name under `layout` has the focus.
void onKey(const vela2d::Node* layout, std::string_view name, Tv::_NodeCallBackType key, std::function<void()> action);

/// Hands the keys to whatever is in front: a message box, the newest popup or the battle itself.
void refocus();

vela2d::Size screenSize();
vela2d::Vec2 screenCentre();
