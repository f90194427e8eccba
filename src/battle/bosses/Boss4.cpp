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
        playSkillAnimation(1, [this] {
            raisePillar();
            endSkill();
        });
        break;
    case FireBreath:
        playSound("bgm/Eff_Boss4HYPS.mp3");
        for (Worm* worm : liveWorms())
            worm->after(kBreathSeconds, [worm, dot = static_cast<int>(attackValue)] { worm->firing(dot); });
        playSkillAnimation(2);
        break;
    case Rage:
        playSound("bgm/Eff_Boss4KB.mp3");
        playSkillAnimation(3);
        attackInterval /= 2;
        break;
    case Burrow:
        playSound("bgm/Eff_Boss4DD.mp3");
        playSkillAnimation(4, [this] { strikeFromBelow(); });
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
        isRage = true;
        skills = {Rage};
    }
}

void Boss4::raisePillar()
{
    if (!targetWorm || targetWorm->isDead)
        return;
    for (Worm* worm : wormsAround(targetWorm->getPosition())) {
        strikeAfter(kPillarSeconds, *worm, attackValue * kPillarFactor);
        worm->after(kPillarSeconds, [worm] { toss(*worm, kTossSeconds); });
    }
    playOnMap("Boss4/DaBoss/huozhu.csb", {targetWorm->aimPoint().x, kPillarY}, 0);
}

void Boss4::strikeFromBelow()
{
    setAllNodeVisibleFalse();
    Worm* worm = targetWorm;
    if (!worm || worm->isDead)
        return surface();

    playSound("bgm/Eff_Boss4SWYZ.mp3");
    const NodePtr eruption = loadLayout("Boss4/DaBoss/siwangyizhi.csb", {-80, -40});
    worm->addChild(eruption);
    playAndRemove(eruption.get());
    worm->after(kEruptionSeconds, [worm] { toss(*worm, kTossSeconds); });

    // The boss keeps the time itself, since the effect goes with its squad if that dies first.
    const TimelinePtr timeline = LayoutLoader::getInstance()->createTimeline(eruption->layoutPath());
    after(timeline ? static_cast<float>(timeline->getDuration()) / Timeline::kFramesPerSecond : 0, [this] {
        if (targetWorm && !targetWorm->isDead)
            targetWorm->beAttacked(kDeathBlow, 1);
        surface();
    });
}

void Boss4::surface()
{
    playSound("bgm/Eff_Boss4DD.mp3");
    playSkillAnimation(5);
}
