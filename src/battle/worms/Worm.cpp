/*
 * Runs a squad from its first step on the lane: it adds up the figures of its parts, places
 * itself, and then decides in each frame whether to walk or stand. The parts must be in place
 * before wormStartAttack, which sums them and starts the frame updates. Both sides share this
 * code, with facing and type choosing the direction, the opposing squads and the base. Walking is
 * one long action, and isWalking keeps it from being started or stopped twice.
 */
#include "battle/worms/Worm.h"

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/Rules.h"
#include "battle/bases/JiDi.h"
#include "battle/bosses/Boss.h"
#include "battle/display/RisingNumbers.h"
#include "battle/display/Stagecraft.h"
#include "battle/parts/WormBody.h"
#include "battle/worms/WormLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

using namespace vela2d;

namespace {

constexpr float kSuperScale = 1.2f;

// The lane. Squads with rockets keep to its near side, which leaves their shots room to climb.
constexpr int kLaneBottom = 180;
// Heights run from 180 to 339 here, and from 180 to 239 for squads with a rocket.
constexpr int kLaneDepth = 160;
constexpr int kRocketLaneDepth = 60;
constexpr int kZAtScreenBottom = 1000;

constexpr float kWalkSeconds = 300; ///< Longer than any map takes.
constexpr float kStepRipple = 0.1f; ///< Each part falls into step this much later than the one before it.
constexpr int kUnarmedBossRange = 80;
constexpr float kPartCentreHeight = 25;

} // namespace

std::shared_ptr<Worm> Worm::create(_WormType type, CellSceneGame& scene)
{
    return std::make_shared<Worm>(type, scene);
}

Worm::Worm(_WormType type, CellSceneGame& scene)
    : type(type), scene(scene), head(addNew<Node>()), numbers(addNew<RisingNumbers>())
{
    setCascadeColorEnabled(true);
    head->setCascadeColorEnabled(true);
    // Only the head, which holds the parts, is mirrored. The numbers hang on the squad itself, so
    // they stay readable.
    head->setScaleX(-facing()); // the parts are drawn facing left
}

void Worm::appear(float seconds)
{
    // Opacity passes down only through nodes that cascade it, so each level from the squad to its
    // parts has to be switched on for the fade to show.
    setCascadeOpacityEnabled(true);
    head->setCascadeOpacityEnabled(true);
    for (WormBody* part : bodies)
        part->setCascadeOpacityEnabled(true);
    setOpacity(0);
    runAction(act::fadeIn(seconds));
}

void Worm::wormStartAttack()
{
    // The sums must be ready before the doubling below, which would otherwise miss what the parts
    // bring.
    setWormData();
    const GameData& data = gameData();
    if (type == _WormType::Player && data.currentHero == GameData::DaSheng &&
        chance(data.getDaShengSuperAddition(false))) {
        isSuper = true;
        hp *= 2;
        maxHp *= 2;
        armor *= 2;
    }
    setScale(isSuper ? kSuperScale : 1);
    showNode(head, "xunzhang", isSuper);

    // A guard keeps the position it was given and does not set out.
    if (!isGuard) {
        setRandomPosition();
        wormRunAction();
    }
    timers().everyFrame("update", [this](float seconds) { update(seconds); });
    if (type == _WormType::Player)
        addBirthPower();
}

void Worm::placeOnLane(Vec2 position)
{
    setPosition(position);
    // Squads lower on the screen are drawn in front: y 180 gives 820, y 300 gives 700.
    setLocalZOrder(kZAtScreenBottom - static_cast<int>(position.y));
}

// Tells whether the squad has come at least a base's depth out from its own end of the map.
bool Worm::detectionWormPosition() const
{
    return type == _WormType::Player ? getPositionX() >= JiDi::kDepth : getPositionX() <= scene.mapWidth - JiDi::kDepth;
}

WormLayer& Worm::opposingWorms() const
{
    return type == _WormType::Player ? *scene.enemyWormLayer : *scene.playerWormLayer;
}

JiDi* Worm::opposingBase() const
{
    return type == _WormType::Player ? scene.enemyBase : scene.playerBase;
}

bool Worm::hasPartWhere(float side, const std::function<bool(Vec2)>& isStruck) const
{
    return std::ranges::any_of(bodies, [&](const WormBody* part) {
        // Measures to the middle of the part: at x 40 and 20 wide it lies 50 along, so a squad at
        // 300 has it at 350 for side 1 and at 250 for side -1.
        const float along = part->getPositionX() + part->getBodyNodeSize().width / 2;
        return isStruck(getPosition() + Vec2{side * along, part->getPositionY() + kPartCentreHeight});
    });
}

// Adds to the fields rather than setting them, so it must run only once for a squad.
void Worm::setWormData()
{
    for (const WormBody* part : bodies) {
        maxHp += part->life;
        armor += part->armor;
        speed -= part->row.decelerate;
        // The squad halts at the shortest range among its armed parts, so that all of them can
        // reach: ranges of 200, 0 and 150 give 150. A range of 0 means unarmed and is passed over.
        if (part->attackRange != 0 && (stopRange == kUnarmedRange || part->attackRange < stopRange))
            stopRange = part->attackRange;
    }
    hp = maxHp;
}

void Worm::setRandomPosition()
{
    const bool hasRocket = std::ranges::any_of(bodies, [](const WormBody* part) { return part->key == "Rocket"; });
    const int depth = randomBelow(hasRocket ? kRocketLaneDepth : kLaneDepth);
    placeOnLane({type == _WormType::Player ? 0 : scene.mapWidth, static_cast<float>(kLaneBottom + depth)});
}

void Worm::update(float seconds)
{
    // The parts are updated even during a pause; only the choice between walking and standing
    // waits.
    for (WormBody* part : bodies)
        part->update(seconds);
    if (!scene.paused)
        detectionDistance();
}

void Worm::detectionDistance()
{
    if (isXunYun)
        return;
    // A squad that a boss has thrown back behind its own base walks out again.
    if (detectionWormPosition() && (isBingDong || hasTargetInRange()))
        wormStopRunAction();
    else if (!isGuard && !isBingDong)
        wormRunAction();
}

bool Worm::hasTargetInRange() const
{
    const auto isWithin = [this](float x, int range) {
        return std::abs(x - getPositionX()) < static_cast<float>(range);
    };
    // While there is a boss it is the sole target considered; the base and the squads no longer
    // stop anyone.
    if (const Boss* boss = scene.boss)
        return isWithin(boss->getPositionX(), stopRange == kUnarmedRange ? kUnarmedBossRange : stopRange);
    const JiDi* base = opposingBase();
    return (base && isWithin(base->frontX(), stopRange)) || opposingWorms().blocks(getPositionX(), stopRange);
}

void Worm::wormRunAction()
{
    // detectionDistance asks for this in every frame, so a squad already walking must not start a
    // second action.
    if (std::exchange(isWalking, true))
        return;
    // Distance and time both carry the same 300 seconds, which leaves a steady pace: a speed of 20
    // covers 6000 in 300 seconds.
    walk = act::moveBy(kWalkSeconds, {facing() * static_cast<float>(speed) * kWalkSeconds, 0});
    runAction(walk);
    float delay = 0;
    // The delay grows before it is used, so the parts start after 0.1, 0.2 and 0.3 seconds and so
    // on.
    for (WormBody* part : bodies)
        part->playNormalAnimationAfter(delay += kStepRipple);
}

void Worm::wormStopRunAction()
{
    if (!std::exchange(isWalking, false))
        return;
    stopAction(walk);
    for (WormBody* part : bodies)
        part->stopNormalAnimation();
}

void Worm::addBirthPower()
{
    for (const WormBody* part : bodies)
        scene.heroPower += part->row.birthPower;
    scene.setHeroPowerBar();
}

// There is no test of the side here, so the caller decides whose deaths feed the hero's power.
void Worm::addDiePower()
{
    for (const WormBody* part : bodies)
        scene.heroPower += part->row.diePower;
    scene.setHeroPowerBar();
}
