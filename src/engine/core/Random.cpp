/*
 * Draws random numbers with nrand48 from a 48-bit state kept here.
 */
#include "engine/core/Random.h"

#include <array>
#include <cstdlib>

namespace vela2d {
namespace {

constexpr unsigned short kLowWord = 0x330e; // what srand48 puts under its seed
std::array<unsigned short, 3> state{kLowWord, 0, 0};

} // namespace

void seedRandom(long seed)
{
    // Only the seed's low 32 bits count.
    state = {kLowWord, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

int randomNumber()
{
    return static_cast<int>(nrand48(state.data()));
}

int randomBelow(int bound)
{
    // A bound of 0 or less draws nothing, so the sequence does not advance.
    return bound > 0 ? randomNumber() % bound : 0;
}

} // namespace vela2d
