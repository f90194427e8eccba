/*
 * Binds keys to layout nodes found by name, leaving the key unbound when there is no such node,
 * and passes requests for focus and screen measures on to the TV control and the director.
 */
#include "battle/scene/Controls.h"

#include "engine/scene/Director.h"

using namespace vela2d;

void onKey(const Node* layout, std::string_view name, Tv::_NodeCallBackType key, std::function<void()> action)
{
    if (Node* node = layout->findDescendant(name))
        Tv::TvControl::getInstance()->on(node, key, std::move(action));
}

void refocus()
{
    Tv::TvControl::onHintCancel();
}

Size screenSize()
{
    return Director::getInstance()->getVisibleSize();
}

Vec2 screenCentre()
{
    return Director::getInstance()->getVisibleCenter();
}
