/*
 * Fights with a stab of ice, two skills that take turns and two that wounds set off. attack counts
 * the blows and onWounded watches the life left; both push codes onto `skills`, and castSkill
 * carries a code out. Stabs, freezing and sips land on delays set at the start, while the
 * avalanche strikes at once.
 */
#include "battle/bosses/Boss3.h"

#include <utility>

namespace {

constexpr int kAttacksPerSkill = 6;
constexpr float kHalf = 0.5f;
constexpr float kSoundLag = 0.1f;
constexpr float kIceRisesSeconds = 1;
constexpr float kStabSeconds = 1.2f;
constexpr float kGroundY = 180;

constexpr float kFreezeRange = 350;
constexpr float kFreezeSeconds = 1.25f;
constexpr float kDrainRange = 150;
constexpr float kSipSeconds[] = {1.15f, 1.35f, 1.55f, 1.75f, 1.95f};
constexpr float kSipHealShare = 0.05f;
constexpr float kIceArmorFactor = 5;
constexpr float kAvalancheFactor = 5;

} // namespace

Boss3::Boss3(CellSceneGame& scene) : Boss(scene, 3, 2.5f, 150)
{
    // The tenths that onWounded asks about count from half life, not from full life.
    lastHpRatio = kHalf;
}

void Boss3::attack()
{
    if (countAttack(kAttacksPerSkill))
        addSkillEveryFewAttackCount();
    if (!strikeBaseAfter(kStabSeconds)) {
        for (Worm* worm : wormsAround(targetWorm->getPosition(), true)) {
            strikeAfter(kStabSeconds, *worm, attackValue);
            worm->after(kStabSeconds, [worm] { toss(*worm, 1); });
        }
    }
    playAttackAnimation();
    // Read now, so the ice rises where the target stood when the attack began, even if it has
    // moved or gone a second later.
    const float x = targetBase ? targetBase->aimPoint().x : targetWorm->aimPoint().x;
    after(kIceRisesSeconds, [this, x] { addIceStab(x); });
}

void Boss3::addIceStab(float x)
{
    playSoundAfter(kSoundLag, "bgm/Eff_Boss3GJ.mp3");
    playOnMap("Boss3/putonggongji/gongjibingjing.csb", {x, kGroundY}, 0);
}

void Boss3::castSkill(int code)
{
    switch (code) {
    case Freeze:
        playSoundAfter(kSoundLag, "bgm/Eff_Boss3BingDong.mp3");
        for (Worm* worm : wormsWithin(kFreezeRange)) {
            strikeAfter(kFreezeSeconds, *worm, attackValue);
            worm->after(kFreezeSeconds, [worm] { worm->bingDong(); });
        }
        break;
    case Drain:
        playSoundAfter(kSoundLag, "bgm/Eff_Boss3Xixue.mp3");
        drain();
        break;
    case IceArmor:
        playSoundAfter(kSoundLag, "bgm/Eff_Boss3Hujia.mp3");
        // Nothing here takes the armor off again, and a second cast would make it 25 times as
        // strong; halfHpSkillDone prevents that.
        armor *= kIceArmorFactor;
        break;
    case Avalanche:
        playSoundAfter(kSoundLag, "bgm/Eff_Boss3DaZhao.mp3");
        for (Worm* worm : liveWorms())
            worm->beAttacked(attackValue * kAvalancheFactor, crit);
        break;
    default: return;
    }
    playSkillAnimation(code);
}

void Boss3::drain()
{
    // Five sips share the damage and four of them heal: an attack value of 100 gives 20 a sip, and
    // the healing adds up to 20% of full life. The squads are picked now, for the later sips too.
    for (const float seconds : kSipSeconds) {
        for (Worm* worm : wormsWithin(kDrainRange))
            strikeAfter(seconds, *worm, attackValue / std::size(kSipSeconds));
        if (seconds > kSipSeconds[0]) // the first sip does not heal
            after(seconds, [this] { recoverHp(maxHp * kSipHealShare); });
    }
}

void Boss3::onWounded(float hpRatio)
{
    if (lostAnotherTenth(hpRatio))
        skills.push_back(Avalanche);
    // The life is tested first, so the flag stays unset until half is reached. After that the
    // exchange returns true and the armor is not queued again.
    if (hpRatio <= kHalf && !std::exchange(halfHpSkillDone, true))
        skills.push_back(IceArmor);
}
