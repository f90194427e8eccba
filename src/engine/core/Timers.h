#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vela2d {

/// The timers of one owner, one for each key. They run on game time and end with their owner, so a callback may
/// capture `this`. A callback may cancel or schedule any timer, its own too.
class Timers {
public:
    struct StartHeld {};

    Timers() = default;
    explicit Timers(StartHeld) : held(true) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    /// Fires every `interval` seconds, as often as is due, and at most once a frame for an interval of 0.
    /// Under a key that is in use, only the interval changes.
    void repeat(std::string key, float interval, std::function<void()> callback);
    /// Fires once, after `delay` seconds. Under a key that is in use, nothing happens.
    void once(std::string key, float delay, std::function<void()> callback);
    /// Calls `update` with the frame's seconds in every frame, before any timer fires.
    void everyFrame(std::string key, std::function<void(float)> update);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    void cancel(std::string_view key);
    void cancelAll();

    /// Stops or restarts the clock of all timers, present and future. For a node's timers, use `Node::pause`.
    void setHeld(bool hold);

private:
    struct Timer;

    Timer* find(std::string_view key) const;
    Timer& add(std::string key, bool isUpdate);

    std::vector<std::shared_ptr<Timer>> timers;
    bool held = false;
};

/// Sums of frame intervals fall short by rounding; a moment this close counts as reached.
inline constexpr double kTimeTolerance = 1e-4;

} // namespace vela2d
