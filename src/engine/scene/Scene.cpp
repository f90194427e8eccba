/*
 * Gives a layer the visible size once, at its construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace vela2d {

Layer::Layer()
{
    setContentSize(Director::getInstance()->getVisibleSize());
}

} // namespace vela2d
