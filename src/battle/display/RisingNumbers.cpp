#include "battle/display/RisingNumbers.h"

#include "battle/display/Stagecraft.h"
#include "engine/core/Random.h"
#include "engine/widgets/Text.h"

#include <algorithm>

using namespace vela2d;

namespace {

constexpr std::size_t kMostAtOnce = 6;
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
    return std::clamp((age - from) / (to - from), 0.f, 1.f);
}

} // namespace

RisingNumbers::RisingNumbers()
{
    setLocalZOrder(kFrontZ);
    timers().everyFrame("update", [this](float seconds) { update(seconds); });
}

void RisingNumbers::add(Kind kind, int value, Vec2 from, bool critical)
{
    if (numbers.empty() || (numbers.size() < kMostAtOnce && numbers.front().age < kGone))
        numbers.push_back({addNew<Text>("", TextStyle{.font = kBattleFont, .fontSize = 14, .outline = 2})});
    else
        std::ranges::rotate(numbers, numbers.begin() + 1);

    Number& number = numbers.back();
    number = {number.label, from, critical};
    number.label->setColor(kind == Kind::Harm ? kRed : kGreen);
    number.label->setString(std::to_string(value));
    number.pose();
}

Vec2 RisingNumbers::scattered(Vec2 corner)
{
    return corner + Vec2{static_cast<float>(randomBelow(kScatter)), static_cast<float>(randomBelow(kScatter))};
}

void RisingNumbers::update(float seconds)
{
    for (Number& number : numbers) {
        if (number.age >= kGone)
            continue;
        number.age += seconds;
        number.pose();
    }
}

void RisingNumbers::Number::pose() const
{
    const Swell& swell = critical ? kCriticalSwell : kPlainSwell;
    label->setVisible(age < kGone);
    label->setPosition(from + Vec2{0, kRise * progress(age, 0, kGone)});
    label->setScale(age < kPopped ? mix(kFirstScale, swell.peak, progress(age, 0, kPopped))
                                  : mix(swell.peak, swell.rest, progress(age, kPopped, swell.settledAt)));
    label->setOpacity(mix(kTransparent.a, kWhite.a, progress(age, 0, kPopped) - progress(age, kFadesFrom, kGone)));
}
