// The actions that change one thing about their node.

#include "engine/actions/Actions.h"

#include <utility>

namespace vela2d::act {
namespace {

/// `begin` looks at the node when the action starts, and answers the function that is given the progress.
template <class Begin>
class Tween : public IntervalAction {
public:
    Tween(float seconds, Begin begin) : IntervalAction(seconds), begin(std::move(begin)) {}

    void startWithTarget(Node* node) override
    {
        IntervalAction::startWithTarget(node);
        // Each start builds a new function, so an action that is run again measures from the
        // node's state at that moment. It is emplaced because a lambda with captures cannot be
        // assigned.
        apply.emplace(begin(node));
    }

    // Valid only after startWithTarget, as there is no function to call before it.
    void update(float t) override { (*apply)(t); }

private:
    Begin begin;
    std::optional<std::invoke_result_t<Begin, Node*>> apply;
};

template <class Begin>
IntervalActionPtr makeTween(float seconds, Begin begin)
{
    return std::make_shared<Tween<Begin>>(seconds, std::move(begin));
}

/// Takes a property from what it is to `to`.
template <class Value>
IntervalActionPtr change(float seconds, Value (Node::*get)() const, void (Node::*set)(Value), Value to)
{
    // The outer lambda runs at the start and keeps the current value as `from`; the inner one runs
    // for each update.
    return makeTween(
        seconds, [=](Node* node) { return [=, from = (node->*get)()](float t) { (node->*set)(mix(from, to, t)); }; });
}

auto hop(Node* node, Vec2 offset, float height, int jumps)
{
    // `covered` is the part of the path already applied, and only the difference is added to the
    // position. With an offset of 100, updates at 0.5 and 0.75 add 50 and then 25.
    return [=, covered = Vec2{}](float t) mutable {
        // The fraction of the current jump. With two jumps, t = 0.25 gives 0.5, where the arc
        // below reaches exactly `height`; at t = 1 it is 0, so only the offset remains. No jumps
        // give a straight line.
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
        const Vec2 now = offset * t + Vec2{0, height * 4 * phase * (1 - phase)};
        node->setPosition(node->getPosition() + (now - std::exchange(covered, now)));
    };
}

auto turn(Node* node, float degrees)
{
    // This sets the rotation outright, so unlike moves, two turns at once do not add up: the one
    // updated last wins.
    return [=, from = node->getRotation()](float t) { node->setRotation(from + degrees * t); };
}

} // namespace

IntervalActionPtr moveBy(float seconds, Vec2 offset)
{
    return jumpBy(seconds, offset, 0, 0);
}

IntervalActionPtr moveTo(float seconds, Vec2 position)
{
    return jumpTo(seconds, position, 0, 0);
}

IntervalActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return makeTween(seconds, [=](Node* node) { return hop(node, offset, height, jumps); });
}

IntervalActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    return makeTween(seconds, [=](Node* node) {
        // The way to go is fixed at the start, from where the node is then.
        return [=, step = hop(node, position - node->getPosition(), height, jumps)](float t) mutable {
            step(t);
            constexpr float kRounding = 0.01f; // what the frames' differences may fall short by
            // Snaps to the exact target only when rounding alone can explain the gap. If something
            // else moved the node meanwhile, that shift is kept.
            if (t == 1 && (node->getPosition() - position).length() < kRounding)
                node->setPosition(position);
        };
    });
}

IntervalActionPtr rotateBy(float seconds, float degrees)
{
    return makeTween(seconds, [=](Node* node) { return turn(node, degrees); });
}

IntervalActionPtr rotateTo(float seconds, float degrees)
{
    // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, not -340, and the
    // node ends at 370.
    return makeTween(seconds,
                     [=](Node* node) { return turn(node, std::remainder(degrees - node->getRotation(), 360.f)); });
}

IntervalActionPtr scaleTo(float seconds, Vec2 scale)
{
    return change<Vec2>(seconds, &Node::getScale, &Node::setScale, scale);
}

IntervalActionPtr scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, {scale, scale});
}

IntervalActionPtr tintTo(float seconds, Color color)
{
    return change(seconds, &Node::getColor, &Node::setColor, color);
}

IntervalActionPtr fadeTo(float seconds, std::uint8_t opacity)
{
    return change(seconds, &Node::getOpacity, &Node::setOpacity, opacity);
}

IntervalActionPtr fadeIn(float seconds)
{
    return fadeTo(seconds, kWhite.a);
}

IntervalActionPtr fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

IntervalActionPtr blink(float seconds, int times)
{
    return makeTween(seconds, [=](Node* node) {
        return [=, wasVisible = node->isVisible()](float t) {
            // Each blink hides the node for its first half and shows it for its second: with two
            // blinks it is hidden up to t = 0.25 and shown until 0.5. The end restores what was
            // found, even for a hidden node.
            node->setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
        };
    });
}

IntervalActionPtr delay(float seconds)
{
    return makeTween(seconds, [](Node*) { return [](float) {}; });
}

IntervalActionPtr tween(float seconds, std::function<void(float)> update)
{
    // Every start copies the function, so state held inside it begins anew with each run.
    return makeTween(seconds, [update = std::move(update)](Node*) { return update; });
}

IntervalActionPtr eased(Ease curve, IntervalActionPtr action)
{
    // The curve is set on the given action itself, not on a copy, so it shows wherever that action
    // is shared, and the outermost of nested calls wins. The action must not be null.
    action->setEase(curve);
    return action;
}

} // namespace vela2d::act
