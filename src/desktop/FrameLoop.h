#pragma once

#include <functional>

namespace desktop {

/// Runs and draws frames at the real pace, asleep between them, until `isDone` or the game ends.
void runAtRealPace(const std::function<bool()>& isDone);

/// Runs that many frames as fast as it can, without drawing them.
void runFrames(long count);

/// Lets the window hear what has happened to it, and shows the frame as it stands.
void refreshWindow();

} // namespace desktop
