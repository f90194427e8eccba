// What hits, heals, ailments and the heroes' skills do to a squad.

#include "battle/DataStore.h"
#include "battle/Rules.h"
#include "battle/display/Stagecraft.h"
#include "battle/parts/WormBody.h"
#include "battle/worms/Worm.h"
#include "engine/actions/Actions.h"

#include <algorithm>
#include <utility>

using namespace vela2d;

namespace {

constexpr int kArmorChance = 15;
constexpr float kArmorChanceSeconds = 2;
constexpr float kGuardRousedSeconds = 3;
constexpr float kStunSeconds = 3;
constexpr float kFreezeSeconds = 5;
constexpr float kBurnTickSeconds = 1;
constexpr int kBurnCrit = 10;
constexpr float kDyingSeconds = 1;
constexpr int kDyingBlinks = 5;

/// From level 20 on, DaSheng's frenzy would cut an attack interval to nothing or less.
constexpr float kShortestAttackInterval = 0.1f;

} // namespace

void Worm::beAttacked(float damage, int crit, bool ignoreArmor, _WormBody source)
{
    // Rolled before the check below, so the hit that sets off the invincibility is itself the
    // first to be ignored.
    if (hasArmorChance && !isInvincible && !isDead && chance(kArmorChance))
        invincible(kArmorChanceSeconds);
    if (isInvincible)
        return;
    // Only the hit that rouses the guard starts the timer. Those that follow find the flag already
    // down and do not prolong the three seconds.
    if (std::exchange(isGuard, false))
        after(kGuardRousedSeconds, [this] { isGuard = true; });

    flash(*this);
    if (!ignoreArmor)
        damage = throughArmor(damage, armor);
    // Doubling comes after armour: if 50 is cut to 30, a critical hit does 60, not what armour
    // would leave of 100.
    const bool critical = chance(crit);
    if (critical)
        damage *= 2;
    addHarmLabel(static_cast<int>(damage), critical);
    // Judged before the subtraction, because clamping at zero loses the excess.
    const bool fatal = damage > hp;
    hp = std::max(hp - damage, 0.f);
    setHpLoadingBar();
    if (fatal)
        die();

    if (source == _WormBody::Gun)
        playGunslingingAnimation();
    else if (source == _WormBody::Cannon)
        playCannonslingingAnimation();
}

void Worm::beCure(float amount, int crit)
{
    const bool critical = chance(crit);
    if (critical)
        amount *= 2;
    // The number shown is the full amount, even where the cap cuts it: at 95 of 100, a cure of 20
    // shows 20 and adds 5.
    addCureLabel(static_cast<int>(amount), critical);
    hp = std::min(hp + amount, maxHp);
    setHpLoadingBar();
}

void Worm::die()
{
    // A squad can still be hit while it blinks. Without this guard each such hit would start its
    // death afresh.
    if (std::exchange(isDead, true))
        return;
    playSound("bgm/Eff_Die.mp3");
    if (type == _WormType::Player)
        addDiePower();
    // Must come before the blinking starts, which it would stop too. It also ends a burn that is
    // under way.
    stopAllActions();
    timers().cancel("update");
    stopTree(*head);
    runAction(act::sequence({act::blink(kDyingSeconds, kDyingBlinks), act::removeSelf()}));
}

void Worm::xunYun()
{
    if (isDead)
        return;
    playSound("bgm/Eff_XuanYun.mp3");
    isXunYun = true;
    setLooping(headEffect("XunYun"), true);
    // Only the parts are halted; the walking state is left alone.
    for (WormBody* part : bodies)
        part->stopNormalAnimation();
    after(kStunSeconds, [this] { xunYunEnd(); });
}

void Worm::xunYunEnd()
{
    isXunYun = false;
    setLooping(headEffect("XunYun"), false);
    for (WormBody* part : bodies)
        part->playNormalAnimation();
}

void Worm::bingDong()
{
    if (isDead)
        return;
    isBingDong = true;
    for (const WormBody* part : bodies)
        showNode(part, "BingDong");
    after(kFreezeSeconds, [this] { bingDongEnd(); });
}

void Worm::bingDongEnd()
{
    isBingDong = false;
    for (const WormBody* part : bodies)
        showNode(part, "BingDong", false);
}

void Worm::firing(int dot)
{
    // Burns do not stack: a second one is dropped while the first lasts, along with its own dot.
    if (isDead || std::exchange(isFiring, true))
        return;
    setLooping(headEffect("firing"), true);
    // With a dot of 10, the squad takes 10 at once, after one second and after two, each with a 10
    // percent chance of doubling.
    const auto burn = [this, dot] { beAttacked(static_cast<float>(dot), kBurnCrit, true); };
    runAction(act::sequence({act::delay(kBurnTickSeconds), act::call(burn), act::delay(kBurnTickSeconds),
                             act::call(burn), act::call([this] { firingEnd(); })}));
    burn(); // last, so that a death by it stops the ticks to come
}

void Worm::firingEnd()
{
    isFiring = false;
    setLooping(headEffect("firing"), false);
}

void Worm::invincible(float seconds)
{
    // A call during a running period changes nothing, so that period keeps its own end.
    if (std::exchange(isInvincible, true))
        return;
    setLooping(headEffect("invincible"), true);
    after(seconds, [this] { invincibleEnd(); });
}

void Worm::invincibleEnd()
{
    isInvincible = false;
    setLooping(headEffect("invincible"), false);
}

void Worm::tamsuSkill()
{
    // The setting is a percentage of the maximum: 15 gives back 30 points to a squad of 200, with
    // no chance of a critical cure.
    beCure(maxHp * static_cast<float>(gameData().getTamsuSKillAddHp(false)) / 100, 0);
    invincible(static_cast<float>(gameData().getTamsuSkillInvincibleTime(false)));
}

void Worm::zhuZhuXiaSkill()
{
    showOnce(headEffect("ZhuaZi"),
             [this] { beAttacked(static_cast<float>(gameData().getZhuZhuXiaAttackValue(false)), 0, true); });
}

void Worm::daShengSkill()
{
    playSound("bgm/Eff_shixue.mp3");
    isShiXue = true;
    // A setting of 30 gives a share of 0.7, which turns an interval of 2 seconds into 1.4. The
    // base is the table's interval and not the current one, so repeated use does not compound.
    const float share = static_cast<float>(100 - gameData().getDaShengAddAttackInterval(false)) / 100;
    for (WormBody* part : bodies)
        part->attackInterval = std::max(share * part->row.attackInterval, kShortestAttackInterval);
    setLooping(headEffect("ShiXue"), true);
    after(static_cast<float>(gameData().getDaShengAddAttackIntervalTime(false)), [this] { daShengSkillCallback(); });
}

void Worm::daShengSkillCallback()
{
    isShiXue = false;
    setLooping(headEffect("ShiXue"), false);
    // Restoring from the table needs no saved copy of the earlier interval.
    for (WormBody* part : bodies)
        part->attackInterval = part->row.attackInterval;
}
