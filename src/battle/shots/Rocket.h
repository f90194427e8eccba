#pragma once

#include "battle/shots/Projectile.h"

class JiDi;

/// Hops backwards out of its launcher, turns and flies straight to where its target was. It hits every squad that its
/// blast touches, and a base only if there is none. As it stands it is the enemy's.
class Rocket : public Projectile {
public:
    explicit Rocket(const WormBody& part) : Rocket(part, "MyBody/Rocket/EnemyRocket/EnemyRocket.csb", {-20, 50}) {}

    /// At the part's target, unless that has gone.
    void launch(const WormBody& part);

protected:
    /// `muzzle` is where it starts, from the top of the part.
    Rocket(const WormBody& part, const std::string& csbPath, vela2d::Vec2 muzzle);

    virtual void bomb();
    /// Answers the blast's layout.
    vela2d::Node* blast(float wormDamage);

private:
    void computeAngle(vela2d::Vec2 target);

    const vela2d::Vec2 muzzle;
    vela2d::NodeRef<JiDi> opposingBase;
};
