/*
 * Says how the enemy's armed parts and its healer act once their cooldown allows it. Gun, cannon
 * and flame thrower do their damage at once through strike, while grenades and rockets leave it to
 * a projectile. An attack must reach an animation method that restarts the cooldown.
 */
#include "battle/parts/EnemyParts.h"

#include "battle/display/Stagecraft.h"
#include "battle/parts/Fire.h"
#include "battle/shots/Grenade.h"
#include "battle/shots/Rocket.h"
#include "engine/layout/LayoutLoader.h"

void WormGunEnemy::attack()
{
    strike(Worm::_WormBody::Gun);
    playSound("bgm/Eff_Gun.mp3");
    playAttackAnimation();
}

void WormGrenadeEnemy::sendBullet()
{
    Grenade::launch(*this, false);
}

void WormRocketEnemy::attack()
{
    playAttackAnimation();
    sendBullet();
}

void WormRocketEnemy::sendBullet()
{
    std::make_shared<Rocket>(*this)->launch(*this);
}

void WormCannonEnemy::attack()
{
    strike(Worm::_WormBody::Cannon);
    playSound("bgm/Eff_HuoPao.mp3");
    playAttackAnimation();
}

void WormFireEnemy::detectionDistance()
{
    const Worm* previous = targetWorm;
    if (!findTarget())
        return;
    // The old flame goes out and its animation stops, so that the attack below lights a new one.
    // Turning to a base leaves it burning.
    if (fire && targetWorm && targetWorm != previous) {
        fire->removeFromParent();
        fire = nullptr;
        stopTree(*bodyNode);
    }
    attack();
}

void WormFireEnemy::attack()
{
    strike(Worm::_WormBody::Other);
    playSound("bgm/Eff_Fire.mp3");
    playAttackAnimation();
}

void WormFireEnemy::playAttackAnimation()
{
    setAttackCD();
    // A lit flame needs no restart, but the cooldown above must still be set or damage would come
    // in every update.
    if (fire)
        return;
    vela2d::playTimeline(weaponNode, true);
    sendBullet();
}

void WormFireEnemy::sendBullet()
{
    constexpr vela2d::Vec2 kNozzle{-11, 51};
    fire = addNew<Fire>();
    fire->setPosition(kNozzle);
}

void WormDoctorEnemy::detectionDistance()
{
    // At full life no cooldown is spent, so healing can start as soon as the squad is hurt.
    if (worm.hp < worm.maxHp)
        attack();
}

void WormDoctorEnemy::attack()
{
    playAttackAnimation();
    worm.beCure(attackValue, crit);
    playSound("bgm/Eff_Doctor.mp3");
}
