#pragma once

#include "battle/parts/WormBodyPlayer.h"

// The kinds of part that the player's squads are made of.

class WormHeadPlayer : public WormBodyPlayer {
public:
    explicit WormHeadPlayer(Worm& worm);

private:
    bool restsWhenStanding() const override { return worm.isXunYun; }
};

/// Hits one target at once; from level 5, now and then twice.
class WormGunPlayer : public WormBodyPlayer {
public:
    explicit WormGunPlayer(Worm& worm);

private:
    void attack() override;
    void shoot();
    void playAttackAnimation() override;
    void playDoubleAttackAnimation();
    void showBarrel(bool twin);

    vela2d::Node* twinNode;
};

class WormArmorPlayer : public WormBodyPlayer {
public:
    explicit WormArmorPlayer(Worm& worm);
};

/// From level 10, its grenades set squads on fire.
class WormGrenadePlayer : public WormBodyPlayer {
public:
    explicit WormGrenadePlayer(Worm& worm);

private:
    void attack() override;
    void sendBullet() override;
};

/// From level 10, its rockets hit squads harder.
class WormRocketPlayer : public WormBodyPlayer {
public:
    explicit WormRocketPlayer(Worm& worm);

private:
    void attack() override;
    void sendBullet() override;
};
