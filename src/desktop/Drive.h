#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// Carries out one drive command, and answers it with JSON that fits on a line. `./play --help` lists them.
std::string runDriveCommand(std::string_view line);

/// Takes commands from standard input and answers them on `answers`, until the input or the game ends.
void drive(int answers);

} // namespace desktop
