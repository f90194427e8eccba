/*
 * Runs a base through its fight: one timer looks for a target every frame and fires when the
 * weapon is ready, another heals once a second, and hits come in through beAttacked until one
 * brings it down. Each shot clears canAttack, which blocks the next until the interval is over.
 * The shared constructor leaves the figures at zero, so a constructor built on it must call
 * setData.
 */
#include "battle/bases/JiDi.h"

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/Rules.h"
#include "battle/display/RisingNumbers.h"
#include "battle/display/Stagecraft.h"
#include "battle/display/TrailingBar.h"
#include "battle/worms/Worm.h"
#include "battle/worms/WormLayer.h"

#include <algorithm>
#include <utility>

using namespace vela2d;

namespace {

constexpr float kWeaponDepth = 100;
constexpr float kShieldSeconds = 2;

} // namespace

JiDi::JiDi(CellSceneGame& scene, int level)
    : JiDi(scene, "ZhanDouJieMian/JiDi/EnemyJiDi.csb", -1, *scene.playerWormLayer)
{
    setData(level, level);
    hpBar = addNew<TrailingBar>(Vec2{-15, 200}, kUpright);
}

JiDi::JiDi(CellSceneGame& scene, const std::string& csbPath, float facing, WormLayer& attackers)
    : scene(scene), facing(facing), attackers(attackers), numbers(addNew<RisingNumbers>())
{
    setCascadeColorEnabled(true);
    addChild(loadLayout(csbPath));
    timers().repeat("recoverHp", 1, [this] { recoverHp(); });
    timers().everyFrame("update", [this](float) { detectionDistance(); });
}

void JiDi::setData(int lifeLevel, int weaponLevel)
{
    const BaseParameters& figures = gameData().baseParameters;
    hp = maxHp = figures.lifeMax.at(lifeLevel);
    recover = figures.lifeRecover.at(lifeLevel);
    attackValue = figures.weaponAttack.at(weaponLevel);
    attackRange = figures.weaponRange.at(weaponLevel);
    // A frequency of 2 gives an interval of 0.5 seconds. One of 0 silences the weapon for good,
    // because only a shot starts the delay that sets canAttack again.
    const float shotsPerSecond = figures.weaponFrequency.at(weaponLevel);
    canAttack = shotsPerSecond > 0;
    attackInterval = canAttack ? 1 / shotsPerSecond : 0;
}

void JiDi::detectionDistance()
{
    if (!canAttack)
        return;
    // The range is measured from the weapon, 100 in front of the base: one at x 2000 that faces
    // left searches from 1900.
    const float weaponX = getPositionX() + facing * kWeaponDepth;
    if (Worm* target = attackers.nearest(weaponX, static_cast<int>(attackRange), WormLayer::Reach::Everywhere))
        attack(*target);
}

void JiDi::attack(Worm& target)
{
    target.beAttacked(attackValue, 0, false, Worm::_WormBody::Gun);
    setAttackCD();
    Node* gun = findDescendant("Gun");
    playNestedOnce(gun);
    playOnce(gun);
}

void JiDi::setAttackCD()
{
    canAttack = false;
    after(attackInterval, [this] { setCanAttack(); });
}

void JiDi::recoverHp()
{
    if (hp >= maxHp)
        return;
    hp = std::min(hp + recover, maxHp);
    addCureLabel(static_cast<int>(recover));
    setHpLoadingBar();
}

void JiDi::beAttacked(float damage, Hit source)
{
    if (fallen)
        return;
    // A shield swallows the damage, but the sparks below still show.
    if (hasShield) {
        showShield();
    } else {
        flash(*this);
        addHarmLabel(static_cast<int>(damage));
        const bool fatal = damage > hp;
        hp = std::max(hp - damage, 0.f);
        setHpLoadingBar();
        if (fatal)
            die();
    }

    if (source == Hit::Other)
        return;
    Node* sparks = findDescendant(source == Hit::Gun ? "Gunslinging" : "Cannonslinging");
    if (sparks && !sparks->isVisible())
        showOnce(sparks);
}

void JiDi::showShield()
{
    Node* shield = findDescendant("jiDiHuDun");
    // Hits while the shield shows do not prolong it; the two seconds run from the hit that raised
    // it.
    if (!shield || shield->isVisible())
        return;
    loopNested(shield);
    setLooping(shield, true);
    shield->after(kShieldSeconds, [shield] { setLooping(shield, false); });
}

void JiDi::setHpLoadingBar()
{
    // The shared constructor makes no bar, and the player's base has none if its interface node is
    // not found.
    if (hpBar)
        hpBar->setPercent(percentOf(hp, maxHp));
}

void JiDi::addHarmLabel(int value)
{
    numbers->add(RisingNumbers::Kind::Harm, value, numberPosition());
}

void JiDi::addCureLabel(int value)
{
    numbers->add(RisingNumbers::Kind::Cure, value, numberPosition());
}

Vec2 JiDi::numberPosition() const
{
    return RisingNumbers::scattered({facing > 0 ? 40.f : -60.f, 275});
}

void JiDi::die()
{
    // Set first, so that later hits are ignored. The two timers stop as well, or the base would go
    // on shooting and healing during the wait that onFallen starts.
    fallen = true;
    scene.holdStillFor(*this);
    timers().cancel("update");
    timers().cancel("recoverHp");
    playBoomAnimation();
    onFallen();
}

void JiDi::playBoomAnimation()
{
    playNestedOnce(findDescendant("JiDi"));
}

// An ordinary pass is won after the wait. In a boss pass the enemy's squads die at once, and after
// the same wait the boss comes in and the base goes, in that order because the callback reaches
// `scene` through the base.
void JiDi::onFallen()
{
    if (!CellSceneGame::isBossPass(gameData().currentPass)) {
        playMusic("bgm/JiDiBombBgm.mp3", false);
        after(kFallSeconds, [this] { scene.gameEnd(true); });
        return;
    }
    for (Worm* worm : scene.enemyWormLayer->worms()) {
        worm->die();
        worm->resume(); // to blink and go while the battle stands still
    }
    scene.bossAppearLatre();
    after(kFallSeconds, [this] {
        scene.addBoss();
        removeFromParent();
    });
}
