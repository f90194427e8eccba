#pragma once

#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"
#include "ui/ByName.h"

#include <functional>
#include <string>
#include <string_view>

// What every piece of the battle does to put on its show. A layout or node that is missing spoils the picture but not
// the fight: each of these passes over null, and what was to follow an animation follows at once.

inline constexpr vela2d::Color kRed{255, 0, 0};
inline constexpr vela2d::Color kGreen{0, 255, 0};
/// Pure red lettering is too dark to stand out from its outline or from a panel.
inline constexpr vela2d::Color kTextRed{255, 96, 96};
inline constexpr const char* kBattleFont = "hkhbt.ttc";

/// Above everything else of the same parent.
inline constexpr int kFrontZ = 1000;

/// Through the layout registry. Never null: an empty node stands in for a missing file.
vela2d::NodePtr loadLayout(const std::string& path, vela2d::Vec2 position = {});
void addSearchPath(const std::string& folder);

void playSound(const std::string& file);
void playMusic(const std::string& file, bool loop);

/// The layout's own timeline.
void playOnce(vela2d::Node* layout, std::function<void()> then = {});
/// The timelines of all layouts nested in `root`.
void loopNested(vela2d::Node* root);
void playNestedOnce(vela2d::Node* root);
/// Shows a layout and loops its timeline, or hides and stops it.
void setLooping(vela2d::Node* layout, bool on);
/// Shows a hidden layout for one run of its timeline.
void showOnce(vela2d::Node* layout, std::function<void()> then = {});
/// Plays a layout once, with what it nests, and then removes it.
void playAndRemove(vela2d::Node* layout, std::function<void()> then = {});

/// Ends the actions and timers of a node and all below it.
void stopTree(vela2d::Node& root);

/// The flash of something that has been hit.
void flash(vela2d::Node& node);
