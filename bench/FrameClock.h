#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class SoftwareScreen;

/// Watches the game's frames as a player's screen would show them: at the start of every frame it draws the last one on
/// the software renderer, and times the whole of it, step and drawing. Frames of a battle that is going on are counted
/// apart from the others, which are those of the menus and of the changes between screens.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    /// The slowest frame of a kind, and where in the journey it came.
    struct Slowest {
        double milliseconds = 0;
        double processorMilliseconds = 0; ///< of that frame, which is less when other programs took turns
        std::string where;
        long frames = 0; ///< of this kind
    };

    /// Draws every `drawEvery`th frame; timings are only whole when that is 1.
    explicit FrameClock(SoftwareScreen& screen, int drawEvery = 1);
    ~FrameClock() { *alive = false; }

    /// Runs frames as the host does, asleep until each is due, until `done` or that much time has gone. The sleep is
    /// not part of any frame. False if the time ran out.
    bool runAtRealPace(const std::function<bool()>& done, float seconds);

    Slowest battleFrame;
    Slowest otherFrame;
    std::string where = "the start"; ///< Names the frames that follow.

private:
    /// Of this thread, so far.
    static std::chrono::nanoseconds processorTime();
    void tick();
    void noteDown(Slowest& slowest, Clock::duration taken, std::chrono::nanoseconds worked);

    SoftwareScreen& screen;
    int drawEvery;
    long frames = 0;
    Clock::time_point lastTick = Clock::now();
    Clock::duration asleep{};
    std::chrono::nanoseconds workedBefore = processorTime();
    const void* lastScene = nullptr;
    bool wasFighting = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
