#pragma once

#include "engine/actions/Action.h"

namespace Tv {

/// Grows or shrinks a node's content, as a nine-sliced focus frame does from one control to the next.
class SizeTo : public vela2d::IntervalAction {
public:
    static std::shared_ptr<SizeTo> create(float seconds, vela2d::Size size)
    {
        auto action = std::make_shared<SizeTo>();
        action->initWithDuration(seconds, size);
        return action;
    }

    void initWithDuration(float seconds, vela2d::Size size)
    {
        duration = seconds;
        endSize = size;
    }

    std::shared_ptr<SizeTo> clone() const { return create(duration, endSize); }

    void startWithTarget(vela2d::Node* node) override
    {
        IntervalAction::startWithTarget(node);
        startSize = node->getContentSize();
    }

    void update(float t) override { target->setContentSize(vela2d::mix(startSize, endSize, t)); }

private:
    vela2d::Size startSize;
    vela2d::Size endSize;
};

} // namespace Tv
