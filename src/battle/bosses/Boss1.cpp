/*
 * Gives the boss a spit, a heavy shot at one squad and a hail on all of them. Plain attacks earn
 * the heavy shot and lost life earns the hail; castSkill plays them when the shared check picks
 * their code. Damage and bullets run on separate clocks: strikeAfter and strikeBaseAfter time the
 * blow, while spit only shows the flight.
 */
#include "battle/bosses/Boss1.h"

#include "battle/CellSceneGame.h"
#include "battle/display/Stagecraft.h"
#include "engine/actions/Actions.h"

using namespace vela2d;

namespace {

constexpr int kAttacksPerHeavyShot = 5;
constexpr float kHeavyShotFactor = 2.5f;
constexpr float kBaseHitSeconds = 1.2f;
constexpr float kSquadHitSeconds = 0.75f;
constexpr float kHeavyHitSeconds = 1;
constexpr int kSpitFrame = 30;
constexpr int kHeavySpitFrame = 90;
constexpr Vec2 kMouth{-106, -26};
constexpr float kBulletSpeed = 400;

} // namespace

void Boss1::attack()
{
    playSound("bgm/Eff_Boss1GongJi.mp3");
    // The counter starts at 1, so the 4th attack earns the first heavy shot, then the 9th and the
    // 14th.
    if (countAttack(kAttacksPerHeavyShot))
        skills.push_back(HeavyShot);
    // False means that the target is a squad, so targetWorm is set.
    if (!strikeBaseAfter(kBaseHitSeconds))
        strikeAfter(kSquadHitSeconds, *targetWorm, attackValue);
    playAttackAnimation();
    sendBullet();
}

void Boss1::castSkill(int code)
{
    switch (code) {
    case HeavyShot:
        playSound("bgm/Eff_Boss1ChaoFeng.mp3");
        strikeAfter(kHeavyHitSeconds, *targetWorm, attackValue * kHeavyShotFactor);
        playSkill_1Animation();
        sendSkill();
        break;
    case SporeHail:
        playSound("bgm/Eff_Boss1DaZhao.mp3");
        // The callback starts a second animation, and the end of that one frees the boss.
        playSkill_2Animation([this] { playSkill_2AnimationCallback1(); });
        break;
    }
}

void Boss1::onWounded(float hpRatio)
{
    if (lostAnotherTenth(hpRatio))
        skills.push_back(SporeHail);
}

void Boss1::sendBullet()
{
    spit(kSpitFrame, "Boss1/duqi/duqizidan.csb", "Boss1/duqi/duqibaozha.csb");
}

void Boss1::sendSkill()
{
    spit(kHeavySpitFrame, "Boss1/chaofeng/chaofenzidan.csb", "Boss1/chaofeng/chaofenbaozha.csb");
}

/// The spores that went up come down.
void Boss1::playSkill_2AnimationCallback1()
{
    // The list is taken as the spores land, so squads that joined since the cast are hit too.
    for (Worm* worm : liveWorms())
        worm->beAttacked(attackValue, crit);
    playSkill_3Animation();
}

void Boss1::spit(int frame, const char* bulletPath, const char* burstPath)
{
    const Vec2 lastSeen = targetBase ? targetBase->aimPoint() : targetWorm->aimPoint();
    after(static_cast<float>(frame) / Timeline::kFramesPerSecond, [=, this] {
        // The squad may be gone by this frame; the bullet then flies to where the target was when
        // spit was called.
        const Vec2 point = targetWorm ? targetWorm->aimPoint() : lastSeen;
        const NodePtr bullet = loadLayout(bulletPath, getPosition() + kMouth);
        scene.addToMap(bullet, kFrontZ);
        setLooping(bullet.get(), true);
        // At a speed of 400, a distance of 200 takes 0.5 seconds.
        bullet->runAction(act::sequence({act::moveTo((point - bullet->getPosition()).length() / kBulletSpeed, point),
                                         act::call([=, this] { bulletBomb(burstPath, point); }), act::removeSelf()}));
    });
}

void Boss1::bulletBomb(const char* burstPath, Vec2 point)
{
    playSound("bgm/Eff_Boss1BaoZha.mp3");
    playOnMap(burstPath, point, kFrontZ);
}
