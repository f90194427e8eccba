#pragma once

#include "battle/shots/Projectile.h"

class JiDi;

/// Flies in an arc. Thrown at a base or the boss it always hits that; otherwise it hits every squad on the field that
/// its blast touches.
class Grenade : public Projectile {
public:
    /// Throws one at the part's target, unless that has gone.
    static void launch(const WormBody& part, bool isBurning);

    Grenade(const WormBody& part, bool isBurning);

private:
    void bomb();
    void hitWorms();

    const int dot;
    const bool isEnemy;
    const bool isBurning; ///< It sets the squads that it hits on fire.
    vela2d::NodeRef<JiDi> targetBase;
};
