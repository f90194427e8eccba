#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace vela2d {

/// The time of day, as opposed to game time. Everything reads it here, so that a test can turn it to tomorrow.
class WallClock {
public:
    using Source = std::function<std::int64_t()>;

    /// Both count from the start of 1970.
    static std::int64_t milliseconds();
    static std::time_t seconds() { return milliseconds() / 1000; }
    static std::tm localTime();

    /// `source` answers in milliseconds; an empty one brings the system's clock back.
    static void setSource(Source source);
};

} // namespace vela2d
