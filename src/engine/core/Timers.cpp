/*
 * Runs an owner's keyed callbacks on the scheduler's ticks. Each timer is shared between the
 * owner's list and the scheduler, so one that is cancelled inside its own callback stays alive
 * until that returns. Cancelling only marks a timer as finished: lookups skip it at once, and both
 * lists drop it later.
 */
#include "engine/core/Timers.h"

#include "engine/core/Scheduler.h"

namespace vela2d {

struct Timers::Timer : Task {
    std::string key;
    std::function<void(float)> update;
    std::function<void()> callback;
    double interval = 0;
    double elapsed = 0;
    bool repeats = false;

    void tick(float seconds) override
    {
        if (update)
            return update(seconds);
        elapsed += seconds;
        // Fires as often as is due: an interval of 0.5 with 1.25 elapsed fires twice and leaves
        // 0.25. The flags are tested again each time because the callback may cancel or hold this
        // timer.
        while (!finished && !held && elapsed + kTimeTolerance >= interval) {
            const bool everyFrame = interval <= kTimeTolerance;
            elapsed = everyFrame ? 0 : elapsed - interval;
            // Set before the callback, so that a timer that fires once can schedule its own key
            // again from inside it.
            finished = !repeats;
            callback();
            // Without this, an interval of 0 would be due again forever.
            if (everyFrame)
                break;
        }
    }
};

void Timers::repeat(std::string key, float interval, std::function<void()> callback)
{
    Timer* timer = find(key);
    if (!timer) {
        timer = &add(std::move(key), false);
        timer->callback = std::move(callback);
        timer->repeats = true;
    }
    // The time already elapsed is kept, so a shorter interval may be due at the next tick.
    timer->interval = interval;
}

void Timers::once(std::string key, float delay, std::function<void()> callback)
{
    if (has(key))
        return;
    Timer& timer = add(std::move(key), false);
    timer.callback = std::move(callback);
    timer.interval = delay;
}

void Timers::everyFrame(std::string key, std::function<void(float)> update)
{
    if (!has(key))
        add(std::move(key), true).update = std::move(update);
}

void Timers::cancel(std::string_view key)
{
    if (Timer* timer = find(key))
        timer->finished = true;
}

void Timers::cancelAll()
{
    for (const auto& timer : timers)
        timer->finished = true;
}

void Timers::setHeld(bool hold)
{
    held = hold;
    for (const auto& timer : timers)
        timer->held = hold;
}

Timers::Timer* Timers::find(std::string_view key) const
{
    for (const auto& timer : timers)
        if (!timer->finished && timer->key == key)
            return timer.get();
    return nullptr;
}

Timers::Timer& Timers::add(std::string key, bool isUpdate)
{
    // Finished timers leave the owner's list only here; the scheduler keeps its own reference
    // until the frame ends.
    std::erase_if(timers, [](const auto& timer) { return timer->finished; });
    const auto timer = timers.emplace_back(std::make_shared<Timer>());
    timer->key = std::move(key);
    timer->held = held;
    Scheduler::getInstance()->add(isUpdate ? Scheduler::Phase::Updates : Scheduler::Phase::Timers, timer);
    return *timer;
}

} // namespace vela2d
