#pragma once

#include <gtest/gtest.h>

// What a player who has lost their way relies on.

/// The focus is on something that is shown, in whatever lies in front.
testing::AssertionResult keysReachWhatIsInFront();

/// Leaves every box, menu and battle with the remote control alone, and logs in if it must. False if that leads
/// nowhere.
bool findTheLobby();
