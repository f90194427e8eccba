#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace support {

inline constexpr vela2d::KeyCode kUp = vela2d::KeyCode::DpadUp;
inline constexpr vela2d::KeyCode kDown = vela2d::KeyCode::DpadDown;
inline constexpr vela2d::KeyCode kLeft = vela2d::KeyCode::DpadLeft;
inline constexpr vela2d::KeyCode kRight = vela2d::KeyCode::DpadRight;
inline constexpr vela2d::KeyCode kEnter = vela2d::KeyCode::DpadCenter;
inline constexpr vela2d::KeyCode kBack = vela2d::KeyCode::Back;
inline constexpr vela2d::KeyCode kMenu = vela2d::KeyCode::Menu;

/// A new device with the real assets and no screen, whose time passes only when the test says so. The test fails if the
/// game asks for an asset that is missing. Singletons are not reset: run each test in a process of its own, as CTest
/// does.
class GameTest : public testing::Test {
public:
    GameTest();
    ~GameTest() override;

    static void runFrames(int frames = 1);
    static void runSeconds(float seconds);
    /// Runs frames as fast as it can until `done`, for at most that much game time.
    static bool runUntil(const std::function<bool()>& done, float seconds = 10);
    /// The same at the real pace, for what waits on another thread or process.
    static bool waitUntil(const std::function<bool()>& done, float seconds = 20);

    /// Each key is followed by one frame.
    static void press(vela2d::KeyCode key) { press({key}); }
    static void press(std::initializer_list<vela2d::KeyCode> keys);
    static void click(vela2d::Vec2 point);

    /// The last node on the screen that has this name, with or without a prefix; null when none is shown.
    static vela2d::Node* shown(std::string_view name);
    /// Its text, or "(not shown)".
    static std::string textOf(std::string_view name);
    /// Draws the frame into build/shots/NAME.png.
    static void shot(const std::string& name);

    /// Replaces the running scene with an empty one.
    static vela2d::Node* runEmptyScene();
    /// Builds a layout from its JSON source, for the game to load under `path`.
    void writeLayout(const std::string& path, std::string_view json) const;

    TempDir data;                       ///< the writable folder
    TempDir config;                     ///< searched before the assets
    std::vector<std::string> sounds;    ///< the effects played so far
    std::set<std::string> mayBeMissing; ///< assets whose absence does not fail this test
};

/// The same device for a program that is not a test.
class Device : public GameTest {
    void TestBody() override {}
};

} // namespace support
