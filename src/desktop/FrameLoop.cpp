/*
 * Advances the director in whole steps, either held to the clock by a FramePacer, where events are
 * polled before the steps that should see them, or without any pause.
 */
#include "desktop/FrameLoop.h"

#include "desktop/FramePacer.h"
#include "engine/scene/Director.h"

#include <thread>

namespace desktop {

using vela2d::Director;

void runAtRealPace(const std::function<bool()>& isDone)
{
    using Clock = FramePacer::Clock;
    Director& director = *Director::getInstance();
    const std::chrono::duration<double> interval(director.getAnimationInterval());
    // The interval is read once, so a later change to the director's interval does not reach a
    // loop that is already running.
    FramePacer pacer(Clock::now(), std::chrono::duration_cast<Clock::duration>(interval));

    while (!director.hasEnded() && !isDone()) {
        std::this_thread::sleep_until(pacer.nextFrame());
        director.getView()->pollEvents();
        // In the background the director ignores both of these, so that time does not count.
        runFrames(pacer.takeSteps(Clock::now()));
        director.draw();
    }
}

void runFrames(long count)
{
    // Any step may end the game, so this is asked before each one.
    for (Director& director = *Director::getInstance(); count > 0 && !director.hasEnded(); --count)
        director.step();
}

void refreshWindow()
{
    Director::getInstance()->getView()->pollEvents();
    Director::getInstance()->draw();
}

} // namespace desktop
