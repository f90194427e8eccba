#pragma once

#include <algorithm>
#include <chrono>

namespace desktop {

/// Keeps game time in step with the clock. A late frame is made up for, so the game does not drift; a long stall is
/// forgiven, so the battle does not race ahead while the player can do nothing.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMostStepsAtOnce = 4;

    FramePacer(Clock::time_point start, Clock::duration interval) : next(start), interval(interval) {}

    Clock::time_point nextFrame() const { return next; }

    /// How many steps of game time to run now.
    int takeSteps(Clock::time_point now)
    {
        if (now < next)
            return 0;
        const auto due = (now - next) / interval + 1;
        next += due * interval;
        return static_cast<int>(std::min<Clock::rep>(due, kMostStepsAtOnce));
    }

private:
    Clock::time_point next;
    Clock::duration interval;
};

} // namespace desktop
