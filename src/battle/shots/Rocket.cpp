/*
 * Flies a rocket in two stages, a short hop backwards and a straight run to the point aimed at,
 * and then sets off its blast. launch places it on the map and queues the stages, ending in the
 * virtual bomb, through which a subclass can change the damage. Squads in the blast shield the
 * base, which is hit only when none was struck.
 */
#include "battle/shots/Rocket.h"

#include "battle/CellSceneGame.h"
#include "battle/parts/WormBody.h"
#include "engine/actions/Actions.h"

#include <numbers>

using namespace vela2d;

namespace {

constexpr float kSpeed = 300;
constexpr float kHopSeconds = 0.5f;

} // namespace

Rocket::Rocket(const WormBody& part, const std::string& csbPath, Vec2 muzzle)
    : Projectile(part, csbPath), muzzle(muzzle), opposingBase(part.worm.opposingBase())
{
}

void Rocket::launch(const WormBody& part)
{
    const std::optional<Vec2> target = part.aimPoint();
    if (!target)
        return;
    leave(part, muzzle);
    runAction(act::sequence({
        act::moveBy(kHopSeconds, {-50 * facing, 70}),
        act::call([this, target] { computeAngle(*target); }),
        act::moveTo((*target - getPosition()).length() / kSpeed, *target),
        act::call([this] { bomb(); }),
    }));
}

void Rocket::computeAngle(Vec2 target)
{
    const Vec2 way = target - getPosition();
    const float nose = facing > 0 ? 0 : 180;
    // Rotation runs clockwise while atan2 runs the other way, hence the minus. A player's rocket
    // aimed 45 degrees upwards gets -45; an enemy's aimed straight left gets 180 - 180 = 0.
    setRotation(nose - std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

void Rocket::bomb()
{
    blast(attackValue);
}

Node* Rocket::blast(float wormDamage)
{
    Node* layout = burst(1);
    scene.doMapShakeAction(5, 0.05f, 5, true);

    // Unlike a grenade, a rocket counts a squad's parts off ahead of its head. The tables' radii allow for that.
    const std::vector<Worm*> struck = wormsInBlast(-facing);
    for (Worm* worm : struck)
        worm->beAttacked(wormDamage, crit);
    // Only the horizontal distance counts for a base, and it takes the plain attackValue whatever
    // the squads would have taken.
    if (struck.empty() && opposingBase && std::abs(opposingBase->getPositionX() - getPositionX()) < radius)
        opposingBase->beAttacked(attackValue);
    return layout;
}
