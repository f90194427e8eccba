// The actions that take no time, and those that are made of others.

#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace vela2d::act {
namespace {

// Does its work on the first advance and hands back all the time, so the next step of a sequence
// runs in the same frame.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect(std::move(effect)) {}

    Leftover advance(float seconds, const Task&) override
    {
        effect(*target);
        return seconds;
    }

private:
    std::function<void(Node&)> effect;
};

/// Goes through its steps a number of times, or without end. Each step starts with the time that the last one left.
class Sequence : public Action {
public:
    Sequence(std::vector<ActionPtr> steps, std::optional<int> rounds) : steps(std::move(steps)), rounds(rounds)
    {
        // Null steps are dropped here, so callers may pass them and advance need not check.
        std::erase(this->steps, nullptr);
    }

    void startWithTarget(Node* node) override
    {
        Action::startWithTarget(node);
        stepsDone = 0;
        stepStarted = false;
    }

    Leftover advance(float seconds, const Task& run) override
    {
        const auto count = std::ssize(steps);
        std::optional<float> leftAtLastRound;
        while (count > 0 && (!rounds || stepsDone < *rounds * count)) {
            // A first step that is resumed from an earlier frame does not begin a round.
            const bool beginsRound = stepsDone % count == 0 && !stepStarted;
            // Compares the time left now with that at the start of the previous round in this
            // call. An endless round that used none would loop here for good, so it waits for the
            // next frame. A body of 0.5 seconds given 1.2 starts rounds with 1.2, 0.7 and 0.2, and
            // goes on.
            const bool roundsTakeNoTime = beginsRound && std::exchange(leftAtLastRound, seconds) == seconds;
            if (run.held || (!rounds && roundsTakeNoTime))
                return std::nullopt;
            Action& step = *steps[stepsDone % count];
            // Each step starts only when its turn comes, so it sees the node as the earlier steps
            // left it, and it starts afresh in every round.
            if (!std::exchange(stepStarted, true))
                step.startWithTarget(target);
            const Leftover left = step.advance(seconds, run);
            // A callback inside the step may have ended this run, and then no further step may
            // begin.
            if (!left || run.finished)
                return std::nullopt;
            seconds = *left;
            stepStarted = false;
            ++stepsDone;
        }
        // Reached when all rounds are done, and at once when there are no steps or no rounds, even
        // for an endless sequence.
        return seconds;
    }

private:
    std::vector<ActionPtr> steps;
    std::optional<int> rounds;
    // Counts across rounds: with three steps, 4 means the second step of the second round.
    std::ptrdiff_t stepsDone = 0;
    bool stepStarted = false;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts(std::move(parts)) { std::erase(this->parts, nullptr); }

    void startWithTarget(Node* node) override
    {
        Action::startWithTarget(node);
        done.assign(parts.size(), false);
        // All parts start before any advances, so each reads the node as it was before the others
        // changed it.
        for (const ActionPtr& part : parts)
            part->startWithTarget(node);
    }

    Leftover advance(float seconds, const Task& run) override
    {
        Leftover least = seconds;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // A part that ended in an earlier frame must not be advanced again, nor count towards
            // the time left.
            if (done[i])
                continue;
            const Leftover left = parts[i]->advance(seconds, run);
            if (run.finished)
                return std::nullopt;
            done[i] = left.has_value();
            // The slowest part decides: parts of 0.2 and 0.5 seconds given 1 leave 0.8 and 0.5, so
            // 0.5 is passed on. An empty value compares as less than any number, so one unfinished
            // part keeps the whole going.
            least = std::min(least, left); // nothing is less than any time
        }
        return least;
    }

private:
    std::vector<ActionPtr> parts;
    std::vector<bool> done;
};

} // namespace

ActionPtr call(std::function<void()> callback)
{
    return std::make_shared<Instant>([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

ActionPtr hide()
{
    return std::make_shared<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf()
{
    return std::make_shared<Instant>([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps)
{
    return std::make_shared<Sequence>(std::move(steps), 1);
}

ActionPtr spawn(std::vector<ActionPtr> parts)
{
    return std::make_shared<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr body, int times)
{
    return std::make_shared<Sequence>(std::vector{std::move(body)}, times);
}

ActionPtr forever(ActionPtr body)
{
    return std::make_shared<Sequence>(std::vector{std::move(body)}, std::nullopt);
}

} // namespace vela2d::act
