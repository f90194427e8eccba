/*
 * Declares the enemy's parts as thin variations on WormBody. A constructor hands over a key and a
 * layout path, and the base class loads the layout and looks up the figures by that key. Armed
 * kinds then override attack, and sendBullet where something has to fly or burn; the flame thrower
 * and the healer also replace the search for a target.
 */
#pragma once

#include "battle/parts/WormBody.h"

// The kinds of part that the enemy's squads are made of.

class WormHeadEnemy : public WormBody {
public:
    explicit WormHeadEnemy(Worm& worm) : WormBody(worm, "Head", "MyBody/Head_Enemy/Head.csb") {}

private:
    // Lets the head's own animation run on when the squad stands still; only the nested ones stop.
    bool restsWhenStanding() const override { return false; }
};

class WormGunEnemy : public WormBody {
public:
    // The key must match a row of the enemy's table, or loadData leaves the figures untouched.
    explicit WormGunEnemy(Worm& worm) : WormBody(worm, "Gun", "MyBody/Gun_Enemy/Gun.csb") {}

private:
    void attack() override;
};

class WormArmorEnemy : public WormBody {
public:
    explicit WormArmorEnemy(Worm& worm) : WormBody(worm, "Armor", "MyBody/Armor_Enemy/Armor.csb") {}
};

class WormGrenadeEnemy : public WormBody {
public:
    explicit WormGrenadeEnemy(Worm& worm) : WormBody(worm, "Grenade", "MyBody/Grenade_Enemy/Grenade.csb") {}

private:
    // Only starts the throw. sendBullet follows when the hand reaches the release frame.
    void attack() override { playThrowAnimation(); }
    void sendBullet() override;
};

class WormRocketEnemy : public WormBody {
public:
    explicit WormRocketEnemy(Worm& worm) : WormBody(worm, "Rocket", "MyBody/Rocket_Enemy/Rocket.csb") {}

private:
    void attack() override;
    void sendBullet() override;
};

class WormCannonEnemy : public WormBody {
public:
    explicit WormCannonEnemy(Worm& worm) : WormBody(worm, "Cannon", "MyBody/Cannon_Enemy/Cannon.csb") {}

private:
    void attack() override;
};

/// A flame thrower. Its flame stays lit until it turns on another squad.
class WormFireEnemy : public WormBody {
public:
    explicit WormFireEnemy(Worm& worm) : WormBody(worm, "Fire", "MyBody/Fire_Enemy/Fire.csb") {}

private:
    // Compares the new target with the last one, to put the flame out on a change of squad.
    void detectionDistance() override;
    void attack() override;
    // Restarts the cooldown for each attack, but the animation only when no flame is lit.
    void playAttackAnimation() override;
    void sendBullet() override;

    // Null while no flame is lit, which is how playAttackAnimation knows that it must light one.
    vela2d::NodeRef<> fire;
};

class WormLifeEnemy : public WormBody {
public:
    explicit WormLifeEnemy(Worm& worm) : WormBody(worm, "Life", "MyBody/Life_Enemy/Life.csb") {}
};

/// Heals its own squad by its attack value.
class WormDoctorEnemy : public WormBody {
public:
    explicit WormDoctorEnemy(Worm& worm) : WormBody(worm, "Doctor", "MyBody/Doctor_Enemy/Doctor.csb") {}

private:
    // Needs no target, only a wound in its own squad.
    void detectionDistance() override;
    void attack() override;
};
