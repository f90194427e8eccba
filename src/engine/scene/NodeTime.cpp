// The part of Node that runs actions and holds time.

#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace vela2d {

/// One performance of an action. Stopping it and running the same action again makes a new one, which is how an action
/// that is restarted from its own callback knows to let go.
struct Node::ActionRun : Task {
    explicit ActionRun(ActionPtr action) : action(std::move(action)) {}

    void tick(float seconds) override
    {
        if (action->advance(seconds, *this))
            finished = true;
    }

    ActionPtr action;
};

void Node::runAction(ActionPtr action)
{
    if (!action)
        return;
    for (const auto& run : actions)
        run->finished |= run->action->identity() == action->identity();
    std::erase_if(actions, [](const auto& run) { return run->finished; });

    const auto run = actions.emplace_back(std::make_shared<ActionRun>(std::move(action)));
    run->held = paused || !running;
    Scheduler::getInstance()->add(Scheduler::Phase::Actions, run);
    run->action->startWithTarget(this);
}

void Node::stopAction(const ActionPtr& action)
{
    for (const auto& run : actions)
        run->finished |= run->action == action;
}

void Node::stopAllActions()
{
    for (const auto& run : actions)
        run->finished = true;
    actions.clear();
}

int Node::getNumberOfRunningActions() const
{
    return static_cast<int>(std::ranges::count_if(actions, [](const auto& run) { return !run->finished; }));
}

void Node::after(float seconds, std::function<void()> callback)
{
    runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void Node::pause()
{
    paused = true;
    holdOrReleaseTasks();
}

void Node::resume()
{
    paused = false;
    holdOrReleaseTasks();
}

void Node::holdOrReleaseTasks()
{
    const bool held = paused || !running;
    for (const auto& run : actions)
        run->held = held;
    ownTimers.setHeld(held);
}

} // namespace vela2d
