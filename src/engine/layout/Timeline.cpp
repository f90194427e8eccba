/*
 * Counts frames as time passes and applies the animation's tracks to the bound nodes.
 * `startWithTarget` binds tracks to nodes below the target. `play` may come before or after it,
 * since `hasFrame` makes binding show a frame that was already chosen. `advance` then counts up to
 * the last frame, where it loops or stops.
 */
#include "engine/layout/Timeline.h"

#include "engine/layout/Animation.h"

#include <algorithm>

namespace vela2d {

void Timeline::play(int start, int end, int current, bool loop)
{
    // The animation's own loop start holds only for a range that runs to its end.
    loopStart = static_cast<float>(end == getDuration() ? std::max(start, animation.loopFrom) : start);
    lastFrame = static_cast<float>(end);
    frame = static_cast<float>(current);
    // An empty range can't loop, as `fmod` by 0 in `advance` would give no number.
    looping = loop && loopStart < lastFrame;
    playing = true;
    hasFrame = true;
    apply();
}

void Timeline::showFrame(int still)
{
    play(still, false);
    playing = false;
}

int Timeline::getDuration() const
{
    return animation.length;
}

void Timeline::startWithTarget(Node* node)
{
    Action::startWithTarget(node);
    std::size_t unbound = animation.tracks.size();
    bindings.assign(unbound, {});
    bindBelow(*node, unbound);
    if (hasFrame)
        apply();
}

Action::Leftover Timeline::advance(float seconds, const Task&)
{
    if (!playing)
        return std::nullopt;
    frame += seconds * kFramesPerSecond;
    const float beyondEnd = frame - lastFrame;
    if (beyondEnd + kTimeTolerance * kFramesPerSecond < 0) {
        apply();
        return std::nullopt;
    }

    playing = looping;
    // With a loop from 20 to 80, frame 83 becomes 20 + 3 = 23.
    frame = looping ? loopStart + std::fmod(std::max(beyondEnd, 0.f), lastFrame - loopStart) : lastFrame;
    apply();
    // A copy is called, since the callback may replace `onLastFrame` while it runs.
    if (const auto callback = onLastFrame)
        callback();
    return std::nullopt;
}

void Timeline::bindBelow(const Node& parent, std::size_t& unbound)
{
    for (const NodePtr& child : parent.getChildren()) {
        if (unbound == 0)
            return;
        for (std::size_t i = 0; i < bindings.size(); ++i)
            if (animation.tracks[i].node == child->origin.definition && !bindings[i].node) {
                bindings[i].node = animation.tracks[i].resolve(*child);
                --unbound;
            }
        bindBelow(*child, unbound);
    }
}

void Timeline::apply()
{
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (Node* node = bindings[i].node)
            animation.tracks[i].apply(*node, frame, bindings[i].shownImage);
}

} // namespace vela2d
