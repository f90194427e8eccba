/*
 * Holds what grenades and rockets share: figures copied from the launching part, the start on the
 * map, the search for squads in the blast and the explosion. A subclass calls leave first, moves
 * the projectile by actions and calls burst on landing. The node itself stays until the explosion
 * has played, then removes itself.
 */
#include "battle/shots/Projectile.h"

#include "battle/CellSceneGame.h"
#include "battle/display/Stagecraft.h"
#include "battle/parts/WormBody.h"
#include "battle/worms/WormLayer.h"

using namespace vela2d;

Projectile::Projectile(const WormBody& part, const std::string& csbPath)
    : scene(part.scene), victims(part.worm.opposingWorms()), facing(part.worm.facing()),
      radius(static_cast<float>(part.row.attackRadius)), attackValue(part.attackValue), crit(part.crit)
{
    const NodePtr layout = loadLayout(csbPath);
    addChild(layout);
    loopNested(layout.get());
    bodyNode = layout;
}

void Projectile::leave(const WormBody& part, Vec2 offset)
{
    // Parts are mirrored for the player, hence the minus: a part at x 40 in a player's squad at
    // 300 starts its shot from 260, before the offset.
    setPosition(part.worm.getPosition() + Vec2{-facing * part.getPositionX(), part.getBodyNodeSize().height} + offset);
    scene.addToMap(shared_from_this());
}

std::vector<Worm*> Projectile::wormsInBlast(float side) const
{
    const std::function isInBlast = [this](Vec2 centre) {
        const Vec2 gap = centre - getPosition();
        // Squares are compared to save a root. A part exactly on the radius is not hit.
        return gap.x * gap.x + gap.y * gap.y < radius * radius;
    };
    std::vector<Worm*> struck = victims.liveWorms();
    std::erase_if(struck, [&](const Worm* worm) { return !worm->hasPartWhere(side, isInBlast); });
    return struck;
}

Node* Projectile::burst(float scale)
{
    bodyNode->removeFromParent();
    const NodePtr blast = loadLayout("MyBody/Bomb/Bomb.csb");
    blast->setScale(scale);
    addChild(blast);
    playOnce(blast.get(), [this] { removeFromParent(); });
    return blast.get();
}
