/*
 * Fights with a blow that throws its target back and with skills queued by a timer and by wounds.
 * castSkill starts them; the pillar and the burrowing go on in animation callbacks, the latter in
 * two steps, below ground and up again. isRage is the switch between two phases: once it is set,
 * neither the timer nor onWounded queues anything more.
 */
#include "battle/bosses/Boss4.h"

#include "battle/display/Stagecraft.h"
#include "engine/layout/LayoutLoader.h"

using namespace vela2d;

namespace {

constexpr float kBlowSeconds = 0.5f;
constexpr float kTossSeconds = 0.5f;
constexpr float kKnockBack = 100;
constexpr float kRageBelow = 0.2f;

constexpr float kPillarSeconds = 0.2f;
constexpr float kPillarFactor = 3;
constexpr float kPillarY = 347;
constexpr float kBreathSeconds = 0.4f;
constexpr float kEruptionSeconds = 0.7f;
constexpr float kDeathBlow = 99999;

} // namespace

Boss4::Boss4(CellSceneGame& scene) : Boss(scene, 4, 2, 300)
{
    addSkillEveryFewSeconds([this] {
        if (!isRage)
            skills.push_back(alternate(FirePillar, FireBreath));
    });
}

void Boss4::attack()
{
    playSound("bgm/Eff_Boss4GJ.mp3");
    if (!strikeBaseAfter(kBlowSeconds)) {
        // A local copy, so that the toss goes to the squad that was struck even if targetWorm
        // changes in the meantime.
        Worm* worm = targetWorm;
        strikeAfter(kBlowSeconds, *worm, attackValue);
        worm->after(kBlowSeconds, [worm] { toss(*worm, kTossSeconds, kKnockBack); });
    }
    playAttackAnimation();
}

void Boss4::castSkill(int code)
{
    switch (code) {
    case FirePillar:
        playSound("bgm/Eff_Boss4HZ.mp3");
        // The callback may return early for want of a target, so endSkill stands outside it and
        // the skill ends either way.
        playSkill_1Animation([this] {
            playSkill_1AnimationCallback();
            endSkill();
        });
        break;
    case FireBreath:
        playSound("bgm/Eff_Boss4HYPS.mp3");
        for (Worm* worm : liveWorms())
            worm->after(kBreathSeconds, [worm, dot = static_cast<int>(attackValue)] { worm->firing(dot); });
        playSkill_2Animation();
        break;
    case Rage:
        playSound("bgm/Eff_Boss4KB.mp3");
        playSkill_3Animation();
        // Half the interval means twice the blows. It happens once, because isRage keeps Rage from
        // being queued again.
        attackInterval /= 2;
        break;
    case Burrow:
        playSound("bgm/Eff_Boss4DD.mp3");
        playSkill_4Animation([this] { playSkill_4AnimationCallback1(); });
        break;
    }
}

void Boss4::onWounded(float hpRatio)
{
    if (isRage)
        return;
    if (lostAnotherTenth(hpRatio))
        skills.push_back(Burrow);
    if (hpRatio <= kRageBelow) {
        // Set when Rage is queued and not when it is cast, so nothing can join the queue in
        // between.
        isRage = true;
        // Replaces the whole queue, including a Burrow that the same wound has just added.
        skills = {Rage};
    }
}

void Boss4::playSkill_1AnimationCallback()
{
    // The target may have died or gone while the animation ran.
    if (!targetWorm || targetWorm->isDead)
        return;
    for (Worm* worm : wormsAround(targetWorm->getPosition())) {
        // An attack value of 100 gives 300 to each squad around the target.
        strikeAfter(kPillarSeconds, *worm, attackValue * kPillarFactor);
        worm->after(kPillarSeconds, [worm] { toss(*worm, kTossSeconds); });
    }
    playOnMap("Boss4/DaBoss/huozhu.csb", {targetWorm->aimPoint().x, kPillarY}, 0);
}

void Boss4::playSkill_4AnimationCallback1()
{
    setAllNodeVisibleFalse();
    Worm* worm = targetWorm;
    // With nobody left to strike, the boss must still come up, or the skill would stop halfway.
    if (!worm || worm->isDead)
        return playSkill_4AnimationCallback2();

    playSound("bgm/Eff_Boss4SWYZ.mp3");
    const NodePtr eruption = loadLayout("Boss4/DaBoss/siwangyizhi.csb", {-80, -40});
    worm->addChild(eruption);
    playAndRemove(eruption.get());
    worm->after(kEruptionSeconds, [worm] { toss(*worm, kTossSeconds); });

    // The boss keeps the time itself, since the effect goes with its squad if that dies first.
    const TimelinePtr timeline = LayoutLoader::getInstance()->createTimeline(eruption->layoutPath());
    // Frames over frames per second give the effect's length in seconds. Without a timeline the
    // blow follows with no delay.
    after(timeline ? static_cast<float>(timeline->getDuration()) / Timeline::kFramesPerSecond : 0, [this] {
        // Asked afresh, since the squad may have died during the eruption. The boss comes up in
        // either case.
        if (targetWorm && !targetWorm->isDead)
            targetWorm->beAttacked(kDeathBlow, 1);
        playSkill_4AnimationCallback2();
    });
}

void Boss4::playSkill_4AnimationCallback2()
{
    playSound("bgm/Eff_Boss4DD.mp3");
    // Burrow is 4, the last of the skills; 5 is the number of an animation alone, and castSkill
    // has no case for it.
    playSkillAnimation(5);
}
