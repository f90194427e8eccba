/*
 * Paths of the effects for moving the focus and pressing enter.
 */
#pragma once

namespace Tv {

inline constexpr const char* kMoveSound = "bgm/Eff_Move.mp3";
inline constexpr const char* kEnterSound = "bgm/Eff_Enter.mp3";

} // namespace Tv
