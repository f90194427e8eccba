/*
 * Gives the player's rocket its own landing: a boost multiplies the damage to squads by 1.2, so
 * 100 becomes 120, while the boss takes the plain value.
 */
#include "battle/shots/MyRocket.h"

#include "battle/CellSceneGame.h"
#include "battle/bosses/Boss.h"
#include "battle/display/Stagecraft.h"

namespace {

constexpr float kBoost = 1.2f;

} // namespace

MyRocket::MyRocket(const WormBody& part, bool isBoosted)
    : Rocket(part, "MyBody/Rocket/myrocket.csb", {40, 50}), isBoosted(isBoosted)
{
    bodyNode->setScaleX(-1);
}

void MyRocket::bomb()
{
    showNode(blast(isBoosted ? attackValue * kBoost : attackValue), "bomb", isBoosted);
    if (scene.bossPresent())
        scene.boss->beAttacked(attackValue);
}
