// What shows how a squad fares: its bar, its wounds, its numbers and the sparks of hits.

#include "battle/Rules.h"
#include "battle/display/RisingNumbers.h"
#include "battle/display/Stagecraft.h"
#include "battle/parts/WormBody.h"
#include "battle/worms/Worm.h"
#include "engine/widgets/LoadingBar.h"

#include <algorithm>
#include <utility>

using namespace vela2d;

namespace {

constexpr float kHpPerBarPixel = 1.5f;
constexpr float kShortestBar = 58;
constexpr float kLongestBar = 320;
constexpr float kLongestBarPerPart = 40;
constexpr float kBarHeight = 6;
constexpr float kBarEdge = 2;
constexpr int kBarZ = 20;
constexpr float kWoundedBelowPercent = 40;
constexpr int kSparkZ = 100;

/// The bar lies over the body, from behind the head.
LoadingBar* addBar(Worm& worm, const std::string& image, float width)
{
    const auto bar = std::make_shared<LoadingBar>();
    bar->loadTexture(image);
    bar->setSlice({kBarEdge, kBarEdge, kBarEdge, kBarEdge});
    bar->setContentSize({width, kBarHeight});
    // The bar is anchored at its head end and grows backwards over the body. At a width of 100 it
    // spans -130 to -30 for the player, who faces right, and 30 to 130 for the enemy.
    bar->setAnchorPoint({worm.type == Worm::_WormType::Player ? 1.f : 0.f, 0.5f});
    bar->setPosition({-30 * worm.facing(), 70});
    worm.addChild(bar, kBarZ);
    return bar.get();
}

Vec2 numberPosition(const Worm& worm)
{
    return RisingNumbers::scattered({worm.type == Worm::_WormType::Player ? -30.f : 10.f, 75});
}

Node* addSpark(Worm& worm, const std::string& path, Vec2 position)
{
    const NodePtr spark = loadLayout(path, position);
    // The squad now shares ownership, so the plain pointer returned stays usable after the local
    // one is gone.
    worm.addChild(spark, kSparkZ);
    playAndRemove(spark.get());
    return spark.get();
}

} // namespace

Node* Worm::headEffect(std::string_view name) const
{
    // Effects that stand for the whole squad are looked up in the head's layout alone. There is
    // none to find before the head is added.
    return bodies.empty() ? nullptr : bodies.front()->findDescendant(name);
}

void Worm::showJiaXue(bool show)
{
    for (const WormBody* part : bodies)
        setLooping(part->findDescendant("JiaXue"), show);
}

void Worm::setHpLoadingBar()
{
    // Built once, so the width keeps to the maximum and part count at that moment.
    if (!hpBar) {
        // The limit by parts is applied last and wins: 300 hit points ask for 200 pixels, but
        // three parts allow 120. A single part gets 40, less than the shortest bar.
        const float width = std::min(std::clamp(maxHp / kHpPerBarPixel, kShortestBar, kLongestBar),
                                     static_cast<float>(partCount) * kLongestBarPerPart);
        // The pointer to the background is dropped, since only the bar in front changes.
        addBar(*this, "xuetiao/wormBack.png", width);
        hpBar = addBar(*this, "xuetiao/worm.png", width);
    }
    hpBar->setPercent(percentOf(hp, maxHp));
    // Cures come through here too, so one that leaves the squad below 40 percent can also bring on
    // the wounded look.
    if (hpBar->getPercent() < kWoundedBelowPercent)
        shoushang();
}

void Worm::shoushang()
{
    if (std::exchange(isShouShang, true))
        return;
    for (const WormBody* part : bodies)
        showNode(part, "shoushang");
}

void Worm::addHarmLabel(int value, bool critical)
{
    numbers->add(RisingNumbers::Kind::Harm, value, numberPosition(*this), critical);
}

void Worm::addCureLabel(int value, bool critical)
{
    numbers->add(RisingNumbers::Kind::Cure, value, numberPosition(*this), critical);
}

void Worm::playGunslingingAnimation()
{
    const Vec2 position = type == _WormType::Player ? Vec2{-44, 12} : Vec2{46, 10};
    // The spark hangs on the squad and not on its mirrored head, so it has to be turned here: -1
    // for the player, 1 for the enemy.
    addSpark(*this, "MyBody/Gunslinging/Gunslinging.csb", position)->setScaleX(-facing());
}

void Worm::playCannonslingingAnimation()
{
    addSpark(*this, "000TeXiao/explode3/explode3.csb", {-57, 30});
}
