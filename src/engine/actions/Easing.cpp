#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace vela2d {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A fall and three rebounds, each half as long as the one before.
float bounce(float t)
{
    float sinceStart = t * 2.75f + 1; // the fall is the second half of a hop of length 2
    float hop = 2;
    for (; sinceStart > hop && hop > 0.25f; hop /= 2)
        sinceStart -= hop;
    return 1 - sinceStart * (hop - sinceStart);
}

/// The same curve, run backwards.
float reversed(Ease curve, float t)
{
    return 1 - ease(curve, 1 - t);
}

} // namespace

float ease(Ease curve, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    constexpr float kOvershoot = 1.7f;
    switch (curve) {
    case Ease::Linear: break;
    case Ease::Step: return 0;
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return reversed(Ease::SineIn, t);
    case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return reversed(Ease::QuadIn, t);
    case Ease::QuadInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::CubicIn: return t * t * t;
    case Ease::CubicOut: return reversed(Ease::CubicIn, t);
    case Ease::ExpoIn: return std::exp2(10 * (t - 1));
    case Ease::ExpoOut: return reversed(Ease::ExpoIn, t);
    case Ease::BackIn: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::BackOut: return reversed(Ease::BackIn, t);
    case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 6.5f * kPi);
    case Ease::BounceOut: return bounce(t);
    }
    return t;
}

} // namespace vela2d
