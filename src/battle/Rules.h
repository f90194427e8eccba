#pragma once

#include "engine/core/Random.h"

// The arithmetic that squads, bases and bosses share.

/// True `percent` times out of a hundred.
inline bool chance(int percent)
{
    return vela2d::randomBelow(100) < percent;
}

/// 0 where there is no whole.
inline float percentOf(float part, float whole)
{
    return whole > 0 ? part / whole * 100 : 0;
}

/// An armour of 100 halves a hit.
inline float throughArmor(float damage, float armor)
{
    return damage * 100 / (armor + 100);
}
