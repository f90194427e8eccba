/*
 * Feeds one pacer a series of clock times, each row building on the state left by the row before.
 */
#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

using desktop::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacer, MakesUpForLateFramesAndForgivesAStall)
{
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start, 10ms);
    const std::vector<std::tuple<std::chrono::milliseconds, int, std::chrono::milliseconds>> frames{
        {0ms, 1, 10ms},
        {9ms, 0, 10ms},
        {13ms, 1, 20ms},
        {41ms, 3, 50ms},
        {5002ms, FramePacer::kMostStepsAtOnce, 5010ms},
        {5010ms, 1, 5020ms}};
    for (const auto& [now, steps, next] : frames) {
        EXPECT_EQ(pacer.takeSteps(start + now), steps) << now.count();
        EXPECT_EQ(pacer.nextFrame(), start + next) << now.count();
    }
}
