#pragma once

#include "engine/core/Singleton.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vela2d {

/// Something that game time drives: a running action, an update or a timer.
class Task {
public:
    virtual ~Task() = default;
    virtual void tick(float seconds) = 0;

    bool held = false;     ///< its time stands still
    bool finished = false; ///< it is never ticked again
};

/// The order of a frame: posted functions, then actions, updates and timers, each in the order of their arrival.
/// What arrives while its own phase runs begins with the next frame.
class Scheduler : public Singleton<Scheduler> {
public:
    enum class Phase { Actions, Updates, Timers };

    /// Runs `function` on the main thread at the start of the next frame. The one operation for any thread.
    void performOnMainThread(std::function<void()> function);

    void add(Phase phase, std::shared_ptr<Task> task);

    /// Lets a removed object outlive the callbacks that are still working on it.
    void keepUntilFrameEnd(std::shared_ptr<void> object);

    /// A frame is `beginFrame`, its input, `advance`, then `endFrame`.
    void beginFrame();
    void advance(float seconds);
    void endFrame();

private:
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> due;
    std::array<std::vector<std::shared_ptr<Task>>, 3> phases;
    std::vector<std::shared_ptr<void>> removed;
};

/// Short for the scheduler's `performOnMainThread`.
void post(std::function<void()> function);

} // namespace vela2d
