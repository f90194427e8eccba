/*
 * Drives a boss through a check that runs every frame from start() on: find a target, walk if
 * there is none, otherwise cast an earned skill or make a plain attack. canAttack is the gate; a
 * plain attack closes it for attackInterval, a skill until its animation is over. Subclasses
 * supply the attacks and push codes onto `skills`, while the helpers here deliver blows and show
 * animations. Damage arrives through beAttacked, which leads to onWounded or to die, whose
 * animation ends the battle.
 */
#include "battle/bosses/Boss.h"

#include "battle/CellSceneGame.h"
#include "battle/Rules.h"
#include "battle/display/RisingNumbers.h"
#include "battle/display/Stagecraft.h"
#include "battle/display/TrailingBar.h"
#include "battle/worms/WormLayer.h"
#include "engine/actions/Actions.h"
#include "game/XmlRow.h"

#include <algorithm>
#include <utility>

using namespace vela2d;

namespace {

constexpr float kSpeed = 100;
constexpr float kWalkSeconds = 300;
constexpr float kBaseReach = 130; ///< How far into the map the player's base can be struck.
constexpr float kSkillCD = 3;
constexpr float kTimedSkillSeconds = 8;
constexpr float kHpRatioStep = 0.1f;
constexpr float kSplashRadius = 80;
constexpr float kTossHeight = 80;

// Where its numbers rise from. It stands high on the map, so they start below its bar to stay on the screen.
constexpr Vec2 kHarmNumberAt{-80, 50};
constexpr Vec2 kCureNumbersFrom{-60, 75};

constexpr const char* kStateNodes[] = {"MoveNode",   "AttackNode", "Skill1Node", "Skill2Node",
                                       "Skill3Node", "Skill4Node", "Skill5Node", "DieNode"};

} // namespace

Boss::Boss(CellSceneGame& scene, int number, float attackInterval, float attackRange)
    : attackInterval(attackInterval), attackRange(attackRange), scene(scene), numbers(addNew<RisingNumbers>()),
      hpBar(addNew<TrailingBar>(Vec2{-80, 100}, 0))
{
    // The order matters: the bar needs the figures from setData, and the animation needs the body
    // that addBodyNode loads.
    const std::string name = "Boss" + std::to_string(number);
    addBodyNode(name);
    setData(name);
    setHpLoadingBar();
    playMoveAnimation();
}

void Boss::addBodyNode(const std::string& name)
{
    addSearchPath(name);
    bodyNode = loadLayout(name + "/MainScene.csb");
    addChild(bodyNode);
}

void Boss::setData(const std::string& name)
{
    for (const XmlRow& row : XmlRow::readTable("BossData.xml").value_or(std::vector<XmlRow>())) {
        if (row.name != name)
            continue;
        hp = maxHp = static_cast<float>(row.integer("HP"));
        armor = static_cast<float>(row.integer("Armor"));
        attackValue = static_cast<float>(row.integer("Attack"));
        crit = row.integer("Crit");
    }
}

void Boss::start()
{
    timers().everyFrame("update", [this](float) { detectionDistance(); });
}

void Boss::detectionDistance()
{
    if (!canAttack)
        return;
    // Targets are chosen again only when the boss may act. Squads come before the base, and the
    // one taken is the first in the list, not necessarily the nearest.
    const std::vector<Worm*> inRange = wormsWithin(attackRange);
    // With a range of 200, a base at x 0 comes within reach once the boss has walked left of x
    // 330.
    const bool baseInRange = std::abs(scene.playerBase->getPositionX() + kBaseReach - getPositionX()) < attackRange;
    targetWorm = inRange.empty() ? nullptr : inRange.front();
    targetBase = !targetWorm && baseInRange ? scene.playerBase.get() : nullptr;
    if (!targetWorm && !targetBase)
        return runMoveAction();

    stopRunMoveAction();
    // Skills need a squad; against the base they wait in the list. No attack delay is set here,
    // because the skill's animation clears canAttack and its end sets it again.
    if (targetWorm && canSkill && !skills.empty()) {
        const int code = skills.back();
        skills.pop_back();
        castSkill(code);
        setSkillCD();
    } else {
        setAttackCD();
        attack();
    }
}

void Boss::runMoveAction()
{
    if (isMoving())
        return;
    // One walk covers 30000 to the left, 100 a second for 300 seconds, and isMoving keeps the next
    // frames from starting another.
    moveAction = act::moveBy(kWalkSeconds, {-kSpeed * kWalkSeconds, 0});
    runAction(moveAction);
}

void Boss::stopRunMoveAction()
{
    stopAction(std::exchange(moveAction, nullptr));
}

void Boss::setAttackCD()
{
    canAttack = false;
    after(attackInterval, [this] { setCanAttack(); });
}

void Boss::setSkillCD()
{
    canSkill = false;
    after(kSkillCD, [this] { setCanSkill(); });
}

void Boss::beAttacked(float damage)
{
    if (isDead)
        return;
    damage = throughArmor(damage, armor);
    hp = std::max(hp - damage, 0.f);
    numbers->add(RisingNumbers::Kind::Harm, static_cast<int>(damage), kHarmNumberAt);
    if (figure)
        flash(*figure);
    setHpLoadingBar();
    // onWounded therefore gets a share above 0, and the hit that kills earns no skill.
    if (hp > 0)
        onWounded(hp / maxHp);
    else
        die();
}

void Boss::recoverHp(float amount)
{
    if (isDead || hp >= maxHp)
        return;
    hp = std::min(hp + amount, maxHp);
    numbers->add(RisingNumbers::Kind::Cure, static_cast<int>(amount), RisingNumbers::scattered(kCureNumbersFrom));
    setHpLoadingBar();
}

void Boss::setHpLoadingBar()
{
    hpBar->setPercent(percentOf(hp, maxHp));
}

void Boss::die()
{
    isDead = true;
    // This drops the boss's own delays, such as cooldowns, sounds and timed skills. It has to come
    // before the death animation starts.
    stopAllActions();
    timers().cancelAll();
    scene.holdStillFor(*this);
    playDieAnimation();
}

// From a last share of 1, 0.95 answers false and 0.85 true; after that it takes less than 0.75. A
// single hit from 0.85 down to 0.4 still answers true just once.
bool Boss::lostAnotherTenth(float hpRatio)
{
    if (lastHpRatio - hpRatio <= kHpRatioStep)
        return false;
    lastHpRatio = hpRatio;
    return true;
}

void Boss::addSkillEveryFewSeconds(std::function<void()> add)
{
    timers().repeat("addSkillEveryFewSeconds", kTimedSkillSeconds, std::move(add));
}

bool Boss::strikeBaseAfter(float seconds)
{
    JiDi* base = targetBase;
    // The delay hangs on the base's own timers, and the damage is fixed now, not when the blow
    // lands.
    if (base)
        base->after(seconds, [base, damage = 2 * attackValue] { base->beAttacked(damage); });
    return base;
}

void Boss::strikeAfter(float seconds, Worm& worm, float damage)
{
    worm.after(seconds, [&worm, damage, crit = crit] { worm.beAttacked(damage, crit); });
}

std::vector<Worm*> Boss::liveWorms() const
{
    return scene.playerWormLayer->liveWorms();
}

std::vector<Worm*> Boss::wormsWithin(float range) const
{
    std::vector<Worm*> worms = liveWorms();
    std::erase_if(worms, [&](const Worm* worm) { return std::abs(worm->getPositionX() - getPositionX()) >= range; });
    return worms;
}

std::vector<Worm*> Boss::wormsAround(Vec2 point, bool anyHeight) const
{
    // For a point at (500, 300), a part at (550, 500) is 50 away in x but about 206 in a straight
    // line, so it counts only with `anyHeight`.
    const std::function isClose = [&](Vec2 centre) {
        return (anyHeight ? std::abs(centre.x - point.x) : (centre - point).length()) < kSplashRadius;
    };
    std::vector<Worm*> worms = liveWorms();
    std::erase_if(worms, [&](const Worm* worm) { return !worm->hasPartWhere(-1, isClose); });
    return worms;
}

void Boss::toss(Worm& worm, float seconds, float distance)
{
    if (!worm.isDead)
        worm.runAction(act::jumpBy(seconds, {-distance, 0}, kTossHeight));
}

void Boss::playSoundAfter(float seconds, const char* file)
{
    after(seconds, [file] { playSound(file); });
}

void Boss::setAllNodeVisibleFalse()
{
    if (figure)
        figure->setColor(kWhite);
    // Stopping them keeps the end of an animation that was cut short from ending the next one.
    for (const char* name : kStateNodes) {
        if (Node* state = bodyNode->findDescendant(name)) {
            state->setVisible(false);
            stopTree(*state);
        }
    }
}

Node* Boss::showState(std::string_view name)
{
    setAllNodeVisibleFalse();
    showNode(bodyNode.get(), name);
    Node* state = bodyNode->findDescendant(name);
    loopNested(state);
    figure = state ? state->findDescendant("BossFigure") : nullptr;
    return state;
}

void Boss::playMoveAnimation()
{
    setLooping(showState("MoveNode"), true);
}

void Boss::playAttackAnimation()
{
    playOnce(showState("AttackNode"), [this] { attackCallback(); });
}

void Boss::playSkillAnimation(int number, std::function<void()> then)
{
    // detectionDistance does nothing until endSkill lifts this. A caller's own `then` must
    // therefore lead to endSkill, if only through another skill animation with the default ending.
    canAttack = false;
    playOnce(
        showState("Skill" + std::to_string(number) + "Node"), then ? std::move(then) : [this] { endSkill(); });
}

void Boss::endSkill()
{
    attackCallback();
    setCanAttack();
}

void Boss::playDieAnimation()
{
    playMusic("bgm/JiDiBombBgm.mp3", false);
    playSound("bgm/Eff_Boss3Die.mp3");
    playOnce(showState("DieNode"), [this] { scene.gameEnd(true); });
}

void Boss::playOnMap(const std::string& path, Vec2 position, int z)
{
    const NodePtr effect = loadLayout(path, position);
    scene.addToMap(effect, z);
    playAndRemove(effect.get());
}
