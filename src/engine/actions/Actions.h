#pragma once

#include "engine/actions/Action.h"

/// The actions, made to be read like the events they describe:
///
///     number->runAction(act::sequence({act::moveBy(0.5f, {0, 40}), act::fadeOut(0.2f), act::removeSelf()}));
namespace vela2d::act {

/// Moves and jumps apply each frame's difference, so they add up with each other and with positions set by hand.
IntervalActionPtr moveBy(float seconds, Vec2 offset);
IntervalActionPtr moveTo(float seconds, Vec2 position);
IntervalActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
IntervalActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps = 1);

IntervalActionPtr rotateBy(float seconds, float degrees);
/// The shorter way round.
IntervalActionPtr rotateTo(float seconds, float degrees);
IntervalActionPtr scaleTo(float seconds, Vec2 scale);
IntervalActionPtr scaleTo(float seconds, float scale);
IntervalActionPtr tintTo(float seconds, Color color);
/// Fades start from the opacity that the node has.
IntervalActionPtr fadeTo(float seconds, std::uint8_t opacity);
IntervalActionPtr fadeIn(float seconds);
IntervalActionPtr fadeOut(float seconds);
/// Leaves the node as visible as it found it.
IntervalActionPtr blink(float seconds, int times);
IntervalActionPtr delay(float seconds);
/// Calls `update` with the progress from 0 to 1.
IntervalActionPtr tween(float seconds, std::function<void(float)> update);
IntervalActionPtr eased(Ease curve, IntervalActionPtr action);

ActionPtr call(std::function<void()> callback);
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once; done when the last is.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr body, int times);
ActionPtr forever(ActionPtr body);

} // namespace vela2d::act
