#pragma once

#include "engine/actions/Easing.h"
#include "engine/scene/Node.h"

namespace vela2d {

class Task;

/// Something that a node does over time. An action serves one node at a time, and may be run again.
class Action {
public:
    /// Nothing while the action goes on; once it is done, the seconds that it did not need.
    using Leftover = std::optional<float>;

    virtual ~Action() = default;

    virtual void startWithTarget(Node* node) { target = node; }
    /// An action that calls out looks at `run` afterwards: the callback may have stopped or held it.
    virtual Leftover advance(float seconds, const Task& run) = 0;
    /// Running an action ends the node's earlier one of the same identity.
    virtual const void* identity() const { return this; }

protected:
    Node* target = nullptr; ///< its actions end before it does
};

/// An action that takes a fixed time, and is told how far it has got.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds = 0) : duration(seconds) {}

    float getDuration() const { return duration; }
    void setEase(Ease newCurve) { curve = newCurve; }

    void startWithTarget(Node* node) override;
    Leftover advance(float seconds, const Task& run) override;
    /// `t` goes from 0 to exactly 1.
    virtual void update(float t) = 0;
    /// The action that undoes this one; null unless it is known from the outset what that is.
    virtual std::shared_ptr<IntervalAction> reverse() const { return nullptr; }

protected:
    float duration;

private:
    double elapsed = 0;
    Ease curve = Ease::Linear;
};

using IntervalActionPtr = std::shared_ptr<IntervalAction>;

} // namespace vela2d
