/*
 * Times frames from within the game's loop: `tick` posts itself again at every call, and the time
 * between two calls, less any sleep, is one frame. `runAtRealPace` steps the director on schedule
 * and adds its sleep to `asleep`, which the next `tick` takes out and clears.
 */
#include "FrameClock.h"

#include "SoftwareScreen.h"
#include "battle/CellSceneGame.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

#include <ctime>
#include <thread>
#include <utility>

namespace {

bool isFighting()
{
    const CellSceneGame* battle = CellSceneGame::current();
    return battle && !battle->ended;
}

} // namespace

FrameClock::FrameClock(SoftwareScreen& screen, int drawEvery) : screen(screen), drawEvery(drawEvery)
{
    // The flag is captured by value and shared, so a call that runs after the clock is gone reads
    // it without touching the dead object.
    vela2d::post([this, alive = alive] {
        if (*alive)
            tick();
    });
}

bool FrameClock::runAtRealPace(const std::function<bool()>& done, float seconds)
{
    vela2d::Director& director = *vela2d::Director::getInstance();
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(director.getAnimationInterval()));
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    // Due times advance from the start and not from the last frame, so late frames are followed by
    // shorter sleeps or none.
    for (auto next = Clock::now(); !done(); next += interval) {
        if (Clock::now() > end)
            return false;
        const auto sleeping = Clock::now();
        std::this_thread::sleep_until(next);
        asleep += Clock::now() - sleeping;
        director.step();
    }
    return true;
}

void FrameClock::tick()
{
    vela2d::post([this, alive = alive] {
        if (*alive)
            tick();
    });
    if (++frames % drawEvery == 0)
        screen.drawFrame();

    const auto now = Clock::now();
    // With 20 ms since the last tick and 12 ms of them asleep, the frame took 8 ms.
    const auto taken = now - lastTick - std::exchange(asleep, {});
    lastTick = now;
    const auto worked = processorTime();
    const void* scene = vela2d::Director::getInstance()->getRunningScene();
    const bool fighting = isFighting();
    // Both ends of the frame must lie in the same running battle; the frame that opens or ends one
    // counts among the others.
    noteDown(fighting && wasFighting && scene == lastScene ? battleFrame : otherFrame, taken,
             worked - std::exchange(workedBefore, worked));
    lastScene = scene;
    wasFighting = fighting;
}

std::chrono::nanoseconds FrameClock::processorTime()
{
    // This clock stands still while the thread sleeps, so nothing is subtracted for `asleep`.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void FrameClock::noteDown(Slowest& slowest, Clock::duration taken, std::chrono::nanoseconds worked)
{
    const double milliseconds = std::chrono::duration<double, std::milli>(taken).count();
    ++slowest.frames;
    if (milliseconds > slowest.milliseconds) {
        slowest.milliseconds = milliseconds;
        slowest.processorMilliseconds = std::chrono::duration<double, std::milli>(worked).count();
        slowest.where = where + ", frame " + std::to_string(frames);
    }
}
