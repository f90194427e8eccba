/*
 * Tells the time of day from the system clock, or from a replacement source while one is set.
 */
#include "engine/core/WallClock.h"

#include <chrono>

namespace vela2d {
namespace {

WallClock::Source replacement;

} // namespace

std::int64_t WallClock::milliseconds()
{
    using namespace std::chrono;
    if (replacement)
        return replacement();
    return duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm WallClock::localTime()
{
    const std::time_t now = seconds();
    std::tm calendar{};
    // Fills the caller's own structure, whereas localtime would share a static one between
    // threads.
    localtime_r(&now, &calendar);
    return calendar;
}

void WallClock::setSource(Source source)
{
    replacement = std::move(source);
}

} // namespace vela2d
