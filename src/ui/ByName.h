#pragma once

#include <string>
#include <string_view>

namespace vela2d {
class Node;
}

// These look for the name anywhere below `root`, and pass over a root or a node that is missing.

void showNode(const vela2d::Node* root, std::string_view name, bool visible = true);
void writeText(const vela2d::Node* root, std::string_view name, std::string text);
