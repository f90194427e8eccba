#pragma once

#include "engine/core/Scheduler.h"

#include <chrono>
#include <thread>

namespace support {

/// Runs what other threads post, without game time, until `isDone`. False if that takes more than half a minute.
inline bool runPostedUntil(const std::function<bool()>& isDone)
{
    using namespace std::chrono;
    for (const auto limit = steady_clock::now() + seconds(30); !isDone();
         std::this_thread::sleep_for(milliseconds(2))) {
        if (steady_clock::now() > limit)
            return false;
        vela2d::Scheduler::getInstance()->beginFrame();
        vela2d::Scheduler::getInstance()->advance(0);
        vela2d::Scheduler::getInstance()->endFrame();
    }
    return true;
}

} // namespace support
