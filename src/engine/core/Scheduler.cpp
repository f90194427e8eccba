#include "engine/core/Scheduler.h"

#include <utility>

namespace vela2d {
namespace {

// Made before any thread can race for it.
[[maybe_unused]] const Scheduler* const scheduler = Scheduler::getInstance();

} // namespace

void Scheduler::performOnMainThread(std::function<void()> function)
{
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(function));
}

void Scheduler::add(Phase phase, std::shared_ptr<Task> task)
{
    phases[static_cast<std::size_t>(phase)].push_back(std::move(task));
}

void Scheduler::keepUntilFrameEnd(std::shared_ptr<void> object)
{
    removed.push_back(std::move(object));
}

void Scheduler::beginFrame()
{
    const std::lock_guard lock(postedMutex);
    due = std::exchange(posted, {});
}

void Scheduler::advance(float seconds)
{
    for (const auto& function : std::exchange(due, {}))
        function();

    for (auto& tasks : phases) {
        // By index, since a task may add others.
        for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
            Task& task = *tasks[i];
            if (!task.held && !task.finished)
                task.tick(seconds);
        }
    }
}

void Scheduler::endFrame()
{
    // Destructors run only once the lists are whole again: they may remove or schedule more.
    for (auto& tasks : phases) {
        for (auto& task : tasks)
            if (task->finished)
                removed.push_back(std::move(task));
        std::erase(tasks, nullptr);
    }
    while (!removed.empty())
        std::exchange(removed, {}).clear();
}

void post(std::function<void()> function)
{
    Scheduler::getInstance()->performOnMainThread(std::move(function));
}

} // namespace vela2d
