#pragma once

namespace vela2d {

/// The keys of a remote control, and their twins on a keyboard.
enum class KeyCode {
    None = 0,
    Back = 6,
    Menu = 18,
    LeftArrow = 26,
    RightArrow = 27,
    UpArrow = 28,
    DownArrow = 29,
    KeypadEnter = 35,
    Space = 59,
    DpadLeft = 159,
    DpadRight = 160,
    DpadUp = 161,
    DpadDown = 162,
    DpadCenter = 163,
    Enter = 164,
};

} // namespace vela2d
