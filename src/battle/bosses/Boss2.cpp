/*
 * Gives the boss its punch and three skills. Attacks and a repeating timer queue skill codes in
 * `skills`, and castSkill turns a code into sound, effects on squads and an animation. Blows, stun
 * and fire run on fixed delays of their own, not on the progress of the animation.
 */
#include "battle/bosses/Boss2.h"

#include "battle/display/Stagecraft.h"

namespace {

constexpr int kAttacksPerStamp = 2;
constexpr float kPunchSeconds = 0.65f;
constexpr float kStampSeconds = 1.75f;
constexpr float kStampRange = 150;
constexpr float kStampFactor = 0.3f;
constexpr float kHealShare = 0.2f;
constexpr float kWitherSeconds = 0.75f;
constexpr float kWitherFactor = 0.5f;

} // namespace

Boss2::Boss2(CellSceneGame& scene) : Boss(scene, 2, 2, 150)
{
    addSkillEveryFewSeconds([this] { skills.push_back(alternate(Heal, Wither)); });
}

void Boss2::attack()
{
    if (countAttack(kAttacksPerStamp))
        skills.push_back(Stamp);
    // Squads are hit when the base is not. targetWorm is then followed unchecked, so it must be
    // set.
    if (!strikeBaseAfter(kPunchSeconds))
        for (Worm* worm : wormsAround(targetWorm->getPosition()))
            strikeAfter(kPunchSeconds, *worm, attackValue);
    playSoundAfter(kPunchSeconds, "bgm/Eff_Boss2GongJi.mp3");
    playAttackAnimation();
}

void Boss2::castSkill(int code)
{
    switch (code) {
    case Stamp:
        playSoundAfter(kStampSeconds, "bgm/Eff_Boss2ZhenDi.mp3");
        for (Worm* worm : wormsWithin(kStampRange)) {
            // An attack value of 100 stamps for 30.
            strikeAfter(kStampSeconds, *worm, attackValue * kStampFactor);
            worm->after(kStampSeconds, [worm] { worm->xunYun(); });
        }
        break;
    case Heal:
        playSound("bgm/Eff_JiaXue.mp3");
        recoverHp(maxHp * kHealShare);
        break;
    case Wither:
        playSound("bgm/Eff_Boss2KuWei.mp3");
        // The cast drops the fraction: an attack value of 25 burns for 12.
        for (Worm* worm : liveWorms())
            worm->after(kWitherSeconds,
                        [worm, dot = static_cast<int>(attackValue * kWitherFactor)] { worm->firing(dot); });
        break;
    // Returning here keeps an unknown code from playing an animation.
    default: return;
    }
    playSkillAnimation(code);
}
