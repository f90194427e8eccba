/*
 * Keeps an interval action's time, passing eased progress to update and the time beyond its end to
 * the caller.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace vela2d {

void IntervalAction::startWithTarget(Node* node)
{
    Action::startWithTarget(node);
    elapsed = 0;
}

Action::Leftover IntervalAction::advance(float seconds, const Task&)
{
    elapsed += seconds;
    const double beyondEnd = elapsed - duration;
    if (beyondEnd + kTimeTolerance < 0) {
        update(ease(curve, static_cast<float>(elapsed / duration)));
        return std::nullopt;
    }
    update(1);
    // An end accepted within the tolerance may lie slightly ahead, which would leave negative
    // time.
    return std::clamp(static_cast<float>(beyondEnd), 0.f, seconds);
}

} // namespace vela2d
