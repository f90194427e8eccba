#pragma once

#include "engine/scene/Node.h"

class CellSceneGame;
class Worm;
class WormBody;
class WormLayer;

/// A grenade or a rocket. It takes its figures from the part that launched it, so that it flies on and bursts whatever
/// becomes of that part.
class Projectile : public vela2d::Node {
protected:
    Projectile(const WormBody& part, const std::string& csbPath);

    /// Puts it on the map, `offset` from the top of the part.
    void leave(const WormBody& part, vela2d::Vec2 offset);
    /// The live squads of the other side that have a part in the blast, with their parts counted off towards `side`.
    std::vector<Worm*> wormsInBlast(float side) const;
    /// Shows the blast in its place and goes when that is over. Answers the blast's layout.
    vela2d::Node* burst(float scale);

    CellSceneGame& scene;
    WormLayer& victims;
    const float facing; ///< 1 for the player's, -1 for the enemy's.
    const float radius;
    const float attackValue;
    const int crit;
    vela2d::NodeRef<> bodyNode;
};
