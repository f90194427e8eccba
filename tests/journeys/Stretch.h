#pragma once

#include <cstdlib>
#include <string>

/// The journeys that rely on chance take a short, fixed stretch, unless the environment asks for another.
inline long settingOr(const char* variable, long usual)
{
    const char* text = std::getenv(variable);
    return text ? std::stol(text) : usual;
}

inline long journeySeed()
{
    return settingOr("PELLIQUO_SEED", 1);
}
