#pragma once

#include "battle/bosses/Boss.h"

/// The toad king of the meadow. It spits from afar, saves a heavy shot for every fifth blow, and answers each tenth of
/// its life that it loses with a hail of spores on every squad.
class Boss1 : public Boss {
public:
    enum Skill { HeavyShot = 1, SporeHail };

    explicit Boss1(CellSceneGame& scene) : Boss(scene, 1, 2, 300) {}

private:
    void attack() override;
    void castSkill(int code) override;
    void onWounded(float hpRatio) override;

    void sendBullet();
    void sendSkill();
    void playSkill_2AnimationCallback1();

    /// Spits at the target when the running animation reaches `frame`. It is only a show: the damage keeps its own
    /// time.
    void spit(int frame, const char* bulletPath, const char* burstPath);
    void bulletBomb(const char* burstPath, vela2d::Vec2 point);
};
