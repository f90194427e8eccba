/*
 * Loads the flame's layout and loops the timelines nested in it.
 */
#include "battle/parts/Fire.h"

#include "battle/display/Stagecraft.h"

Fire::Fire()
{
    addChild(loadLayout("MyBody/Fire/Fire.csb"));
    loopNested(this);
}
