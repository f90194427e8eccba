/*
 * Throws a grenade in an arc and settles what its blast hits. The aim point is taken once at
 * launch, so the grenade lands there even if its target has moved. The jump ends in bomb, which
 * picks one kind of victim: the boss, then the base remembered at construction, and otherwise the
 * squads within the blast.
 */
#include "battle/shots/Grenade.h"

#include "battle/CellSceneGame.h"
#include "battle/bosses/Boss.h"
#include "battle/display/Stagecraft.h"
#include "battle/parts/WormBody.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

using namespace vela2d;

namespace {

constexpr float kSpeed = 250;
// The arc rises by 50 to 69, as randomBelow(20) gives 0 to 19.
constexpr int kLowestArc = 50;
constexpr int kArcSpread = 20;
constexpr float kBlastScale = 0.5f;

} // namespace

void Grenade::launch(const WormBody& part, bool isBurning)
{
    const std::optional<Vec2> target = part.aimPoint();
    if (!target)
        return;
    playSound("bgm/Eff_Grenade.mp3");
    const auto grenade = std::make_shared<Grenade>(part, isBurning);
    grenade->leave(part, {2 * grenade->facing, 35});

    // The speed is measured along the straight line: a target 500 away is reached in 2 seconds.
    const float seconds = (*target - grenade->getPosition()).length() / kSpeed;
    const auto height = static_cast<float>(kLowestArc + randomBelow(kArcSpread));
    // The closure holds a plain pointer because the grenade owns the action; a shared one would
    // make the grenade keep itself alive.
    grenade->runAction(
        act::sequence({act::jumpTo(seconds, *target, height), act::call([self = grenade.get()] { self->bomb(); })}));
}

Grenade::Grenade(const WormBody& part, bool isBurning)
    : Projectile(part, "MyBody/Grenade/grenade.csb"), dot(part.dot), isEnemy(part.worm.type == Worm::_WormType::Enemy),
      isBurning(isBurning), targetBase(part.targetBase)
{
}

void Grenade::bomb()
{
    burst(kBlastScale);
    scene.doMapShakeAction(3, 0.03f, 3, true);
    if (scene.bossPresent() && !isEnemy) // one of the enemy's may still be in the air when its boss steps in
        scene.boss->beAttacked(attackValue);
    else if (targetBase)
        targetBase->beAttacked(attackValue);
    else
        hitWorms();
}

void Grenade::hitWorms()
{
    for (Worm* worm : wormsInBlast(facing)) {
        // Squads that have not yet come clear of their own base are spared.
        if (!worm->detectionWormPosition())
            continue;
        worm->beAttacked(attackValue, crit);
        if (isBurning)
            worm->firing(dot);
    }
}
