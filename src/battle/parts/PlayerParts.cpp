/*
 * Gives the player's parts their levels from the player's record and their attacks. An attack also
 * calls addAttackPower, once however many shots it fires. Levels unlock a stronger form: a second
 * shot, burning grenades or boosted rockets; worm.isShiXue grants the last two at any level, but
 * the second shot only from its level on.
 */
#include "battle/parts/PlayerParts.h"

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/Rules.h"
#include "battle/bosses/Boss.h"
#include "battle/display/Stagecraft.h"
#include "battle/shots/Grenade.h"
#include "battle/shots/MyRocket.h"

namespace {

constexpr int kDoubleShotLevel = 5;
constexpr int kDoubleShotChance = 15;
constexpr int kBurningGrenadeLevel = 10;
constexpr int kBoostedRocketLevel = 10;

} // namespace

// The head has no level in the record, so it passes 0.
WormHeadPlayer::WormHeadPlayer(Worm& worm) : WormBodyPlayer(worm, "Head", "MyBody/Head_Player/Head.csb", 0) {}

WormGunPlayer::WormGunPlayer(Worm& worm)
    : WormBodyPlayer(worm, "Gun", "MyBody/Gun_Player/Gun.csb", playerRecord().gunLevel),
      twinNode(bodyNode->findDescendant("ProjectNode_2"))
{
}

void WormGunPlayer::attack()
{
    playSound("bgm/Eff_Gun.mp3");
    // Settled once, before the first shot, so that damage and animation agree. At level 4 the
    // answer is no, even with isShiXue; from 5 on, isShiXue makes it certain.
    const bool twice = level >= kDoubleShotLevel && (chance(kDoubleShotChance) || worm.isShiXue);
    shoot();
    if (twice)
        shoot();
    addAttackPower();
    if (twice)
        playDoubleAttackAnimation();
    else
        playAttackAnimation();
}

void WormGunPlayer::shoot()
{
    // A boss draws the fire whatever target was found, and crit is not passed on.
    if (scene.bossPresent())
        scene.boss->beAttacked(attackValue);
    else
        strike(Worm::_WormBody::Gun);
}

void WormGunPlayer::playAttackAnimation()
{
    // A new attack may cut a double shot short, so the single barrel is brought back first.
    showBarrel(false);
    WormBodyPlayer::playAttackAnimation();
}

void WormGunPlayer::playDoubleAttackAnimation()
{
    // Needed here because this path does not go through the base class's playAttackAnimation.
    setAttackCD();
    showBarrel(true);
    playOnce(twinNode, [this] { showBarrel(false); });
}

void WormGunPlayer::showBarrel(bool twin)
{
    // Unless both barrels exist, nothing is switched, so the one there is does not vanish.
    if (weaponNode && twinNode) {
        weaponNode->setVisible(!twin);
        twinNode->setVisible(twin);
    }
}

WormArmorPlayer::WormArmorPlayer(Worm& worm)
    : WormBodyPlayer(worm, "Armor", "MyBody/Armor_Player/Armor.csb", playerRecord().armorLevel)
{
}

WormGrenadePlayer::WormGrenadePlayer(Worm& worm)
    : WormBodyPlayer(worm, "Grenade", "MyBody/Grenade_Player/Grenade.csb", playerRecord().grenadeLevel)
{
}

void WormGrenadePlayer::attack()
{
    addAttackPower();
    playThrowAnimation();
}

void WormGrenadePlayer::sendBullet()
{
    Grenade::launch(*this, level >= kBurningGrenadeLevel || worm.isShiXue);
}

WormRocketPlayer::WormRocketPlayer(Worm& worm)
    : WormBodyPlayer(worm, "Rocket", "MyBody/Rocket_Player/Rocket.csb", playerRecord().rocketLevel)
{
}

void WormRocketPlayer::attack()
{
    addAttackPower();
    playAttackAnimation();
    sendBullet();
}

void WormRocketPlayer::sendBullet()
{
    // The shared pointer is a temporary: the rocket outlives this line only if launch keeps a hold
    // on it.
    std::make_shared<MyRocket>(*this, level >= kBoostedRocketLevel || worm.isShiXue)->launch(*this);
}
