#pragma once

namespace vela2d {

/// The game's dice: the sequence of `srand48` and `lrand48`, but on a state that no library can disturb, so that a seed
/// replays a battle. Main thread only.
void seedRandom(long seed);

/// From 0 to 2^31 - 1.
int randomNumber();

/// From 0 to `bound` - 1; 0 when there is nothing to choose from.
int randomBelow(int bound);

} // namespace vela2d
