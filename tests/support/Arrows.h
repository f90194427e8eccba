#pragma once

#include <set>
#include <string>

/// Finding one's way about a screen with the arrow keys. A control is known by its name; where several share one, the
/// name of the card that it is on tells them apart: "JiaKe/up_btnBuy".
namespace support {

/// Whether that control has the focus, and is shown.
bool hasFocus(const std::string& control);

/// Those that the arrows lead to from the focused one, itself included, each as "parent/name".
std::set<std::string> controlsWithinReach();

/// Presses the arrows that lead to the control. The test fails if none do.
void steerTo(const std::string& control);
/// The same, and then enter.
void choose(const std::string& control);

} // namespace support
