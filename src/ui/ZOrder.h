#pragma once

/// What lies over what on the scene root.
namespace quxanta::ZOrder {

inline constexpr int kMenu = 2;
inline constexpr int kHeroChooser = 10;
inline constexpr int kMessageBox = 1000;
inline constexpr int kFloatingHint = 1005;
inline constexpr int kMarquee = 1010;
inline constexpr int kLoadingHint = 1020;
inline constexpr int kDownloadProgress = 1500;
inline constexpr int kFocusFrame = 2000;

} // namespace quxanta::ZOrder
