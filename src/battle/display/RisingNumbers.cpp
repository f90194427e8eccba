/*
 * Keeps the latest numbers in a ring of fixed size and draws those still alive. add overwrites the
 * slot at `oldest` and stamps it with `clock`, which the update timer moves on; draw works out
 * size, height and opacity from the age alone. Nothing is ever removed: a number that has outlived
 * kGone is passed over until its slot is reused.
 */
#include "battle/display/RisingNumbers.h"

#include "battle/display/Stagecraft.h"
#include "engine/core/Random.h"

#include <algorithm>

using namespace vela2d;

namespace {

/// The heading font is narrow: any smaller, and the outline swallows the digits.
constexpr int kFontSize = 21;
constexpr int kScatter = 20;
constexpr float kRise = 50;

// A number's life, in seconds.
constexpr float kPopped = 0.1f;
constexpr float kFadesFrom = 0.5f;
constexpr float kGone = 1;

/// How a number swells until it has popped, and then settles.
struct Swell {
    float peak;
    float rest;
    float settledAt;
};
constexpr float kFirstScale = 0.1f;
constexpr Swell kPlainSwell{1.5f, 1, 0.6f};
constexpr Swell kCriticalSwell{3, 1.5f, 0.2f};

float progress(float age, float from, float to)
{
    // `from` and `to` must differ, since their distance is the divisor.
    return std::clamp((age - from) / (to - from), 0.f, 1.f);
}

float scaleAt(float age, const Swell& swell)
{
    // A critical number grows from 0.1 to 3 in the first 0.1 s, is at 2.25 by 0.15 s and rests at
    // 1.5 from 0.2 s on.
    return age < kPopped ? mix(kFirstScale, swell.peak, progress(age, 0, kPopped))
                         : mix(swell.peak, swell.rest, progress(age, kPopped, swell.settledAt));
}

} // namespace

RisingNumbers::RisingNumbers()
{
    setLocalZOrder(kFrontZ);
    timers().everyFrame("update", [this](float seconds) { clock += seconds; });
}

void RisingNumbers::add(Kind kind, int value, Vec2 from, bool critical)
{
    numbers[oldest] = {kind, value, from, critical, clock};
    // The slot after the newest holds the oldest. With six slots the seventh number lands on the
    // first.
    oldest = (oldest + 1) % kMostAtOnce;
}

Vec2 RisingNumbers::scattered(Vec2 corner)
{
    return corner + Vec2{static_cast<float>(randomBelow(kScatter)), static_cast<float>(randomBelow(kScatter))};
}

void RisingNumbers::draw(Canvas& canvas, const Brush& brush) const
{
    for (std::size_t turn = 0; turn < kMostAtOnce; ++turn) {
        // Starting at the oldest puts newer numbers on top where they overlap.
        const std::size_t index = (oldest + turn) % kMostAtOnce;
        const Number& number = numbers[index];
        // An unused slot was born at minus infinity, so its age is infinite and it is skipped.
        const float age = clock - number.bornAt;
        if (age >= kGone)
            continue;

        TextBlock& text = lettering[index];
        text.setStyle({.font = kBattleFont, .fontSize = kFontSize, .outline = 2});
        text.setText(std::to_string(number.value));
        const Size size = text.size();
        const float scale = scaleAt(age, number.critical ? kCriticalSwell : kPlainSwell);
        const Transform place = Transform::from(number.from + Vec2{0, kRise * age / kGone}, {scale, scale}, 0);
        Color tint = number.kind == Kind::Harm ? kTextRed : kGreen;
        // The first term fades the number in and the second takes it away: full from 0.1 to 0.5 s,
        // half gone at 0.75 s, nothing at 1 s.
        tint.a = mix(kTransparent.a, kWhite.a, progress(age, 0, kPopped) - progress(age, kFadesFrom, kGone));
        // Half the size to the left and above puts the origin in the middle, so the number swells
        // around its centre.
        text.draw(canvas, {brush.toWorld * place, tint}, {-size.width / 2, -size.height / 2, size.width, size.height});
    }
}
