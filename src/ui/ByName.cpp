/*
 * Shows, hides or relabels a node found by name. Each call searches afresh and keeps no pointer,
 * so the layout may change between calls.
 */
#include "ui/ByName.h"

#include "engine/widgets/Label.h"

using namespace vela2d;

void showNode(const Node* root, std::string_view name, bool visible)
{
    if (Node* node = root ? root->findDescendant(name) : nullptr)
        node->setVisible(visible);
}

void writeText(const Node* root, std::string_view name, std::string text)
{
    if (Label* label = root ? root->findDescendant<Label>(name) : nullptr)
        label->setString(std::move(text));
}
