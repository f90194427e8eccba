/*
 * Runs one part of a squad: it loads the layout and figures, and update then counts the cooldown
 * down and looks for a target when the part may attack. findTarget leaves its choice in targetWorm
 * or targetBase, which strike and aimPoint read later. The attack animations here restart the
 * cooldown, so an attack that bypasses them must call setAttackCD itself, or it would come again
 * in the next update.
 */
#include "battle/parts/WormBody.h"

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/bosses/Boss.h"
#include "battle/display/Stagecraft.h"
#include "battle/worms/WormLayer.h"
#include "game/PairText.h"
#include "ui/UIFunc.h"

#include <algorithm>

using namespace vela2d;

namespace {

/// Holds a part's weapon and effects.
constexpr const char* kGearNode = "Panel_1";
constexpr const char* kWalkTimer = "walk";

/// The frame of the throwing animation at which the grenade leaves the hand.
constexpr float kReleaseFrame = 16;

} // namespace

WormBody::WormBody(Worm& worm, std::string key, const std::string& csbPath)
    : worm(worm), scene(worm.scene), key(std::move(key))
{
    setCascadeColorEnabled(true);
    addBodyNode(csbPath);
}

void WormBody::addBodyNode(const std::string& csbPath)
{
    const NodePtr layout = loadLayout(csbPath);
    addChild(layout);
    // Both pointers only borrow; the node tree owns the layout. weaponNode may be null if the
    // layout has no such node.
    bodyNode = layout.get();
    weaponNode = layout->findDescendant("ProjectNode_1");
    if (const Node* size = layout->getChildByName("Node_Size"))
        bodySize = size->getContentSize();
}

void WormBody::loadData()
{
    const auto found = std::ranges::find(table(), key, &bodyPart::key);
    // An unknown key leaves the figures as they were.
    if (found == table().end())
        return;
    row = *found;
    attackInterval = row.attackInterval;
    attackRange = row.attackRange;
    crit = row.crit;
    // Must come last, since it computes from `row` and scales the crit just copied.
    setData();
}

void WormBody::setBodyNeedLeaf(int)
{
    needLeaf = PairText::leadingNumber(row.expend);
}

const std::vector<bodyPart>& WormBody::table() const
{
    return gameData().getEnemyBodyParts();
}

void WormBody::setData()
{
    setFiguresAt(scene.enemyPartLevel);
    // Gives 1, 2 or 4: a super squad outside normal mode has four times the figures, but the same
    // range and interval.
    const int factor = (worm.isSuper ? 2 : 1) * (gameData().isNormalMode ? 1 : 2);
    attackValue *= static_cast<float>(factor);
    armor *= static_cast<float>(factor);
    life *= static_cast<float>(factor);
    dot *= factor;
    // Unlike the others, crit is not set anew by setFiguresAt. loadData resets it first, so
    // loading again does not multiply it twice.
    crit *= factor;
}

void WormBody::setFiguresAt(int level)
{
    attackValue = LevelFigure{row.attackInitial, row.attackParameter}.at(level);
    armor = LevelFigure{row.armorInitial, row.armorParameter}.at(level);
    life = LevelFigure{row.lifeInitial, row.lifeParameter}.at(level);
    dot = LevelFigure{static_cast<float>(row.dotInitial), static_cast<float>(row.dotParameter)}.wholeAt(level);
}

void WormBody::update(float seconds)
{
    coolDown -= seconds;
    if (detectionAttack())
        detectionDistance();
}

bool WormBody::detectionAttack() const
{
    // The tolerance forgives rounding in the summed frame times. A part with no attack value never
    // gets to attack.
    const bool canAttack = coolDown <= kTimeTolerance && attackValue != 0;
    return canAttack && !worm.isXunYun && !worm.isBingDong && !scene.paused && worm.detectionWormPosition();
}

void WormBody::detectionDistance()
{
    if (findTarget())
        attack();
}

bool WormBody::findTarget()
{
    const float x = worm.getPositionX();
    // Cleared first, so that a squad found below is not paired with a base from an earlier search.
    // At most one of the two targets is set afterwards.
    targetBase = nullptr;
    targetWorm = worm.opposingWorms().nearest(x, attackRange);
    if (targetWorm)
        return true;
    JiDi* base = worm.opposingBase();
    // Squads come first; the base counts only when none is in range. The distance is to its front
    // and must be less than the range, so at exactly the range it is out of reach.
    if (base && base->hp > 0 && std::abs(base->frontX() - x) < static_cast<float>(attackRange))
        targetBase = base;
    return targetBase;
}

std::optional<Vec2> WormBody::aimPoint() const
{
    // For the player's parts a boss takes precedence over any target that findTarget chose.
    if (scene.bossPresent() && worm.type == Worm::_WormType::Player)
        return scene.boss->aimPoint();
    if (targetBase)
        return targetBase->aimPoint();
    if (targetWorm)
        return targetWorm->aimPoint();
    return std::nullopt;
}

void WormBody::strike(Worm::_WormBody source)
{
    // Only a squad receives the crit. A base is told the kind of hit instead, with all but gun and
    // cannon counted as Other.
    if (targetWorm)
        targetWorm->beAttacked(attackValue, crit, false, source);
    else if (targetBase)
        targetBase->beAttacked(attackValue, source == Worm::_WormBody::Gun      ? JiDi::Hit::Gun
                                            : source == Worm::_WormBody::Cannon ? JiDi::Hit::Cannon
                                                                                : JiDi::Hit::Other);
}

void WormBody::setAttackCD()
{
    coolDown = attackInterval;
}

void WormBody::playAttackAnimation()
{
    setAttackCD();
    playOnce(weaponNode);
}

void WormBody::playThrowAnimation()
{
    // Named with its class, so that a subclass's own animation is not played in its place.
    WormBody::playAttackAnimation();
    // By the clock and not by the timeline, which a part in a frenzy restarts before it gets that far.
    after(kReleaseFrame / Timeline::kFramesPerSecond, [this] { sendBullet(); });
}

void WormBody::playNormalAnimation()
{
    quxanta::UIFunc::playChildrenAnimation(this, kGearNode);
}

void WormBody::playNormalAnimationAfter(float seconds)
{
    // The timer has a name so that stopNormalAnimation can call off a start still pending.
    timers().once(kWalkTimer, seconds, [this] { playNormalAnimation(); });
}

void WormBody::stopNormalAnimation()
{
    // Without this, a part told to stand would start walking again when the delay ran out.
    timers().cancel(kWalkTimer);
    // Some heads keep their own animation while standing; the gear below is stopped regardless.
    if (restsWhenStanding())
        bodyNode->stopAllActions();
    quxanta::UIFunc::stopAllChildrenAnimation(bodyNode, kGearNode, kGearNode);
}
