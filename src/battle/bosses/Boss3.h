#pragma once

#include "battle/bosses/Boss.h"

/// The frost moth of the snow. It spears squads from below and by turns freezes them and drains their life. At half
/// its life it puts on a coat of ice, and from then on it answers its wounds with avalanches.
class Boss3 : public Boss {
public:
    enum Skill { Freeze = 1, Drain, IceArmor, Avalanche };

    explicit Boss3(CellSceneGame& scene);

private:
    void attack() override;
    void castSkill(int code) override;
    void onWounded(float hpRatio) override;

    void addSkillEveryFewAttackCount() { skills.push_back(alternate(Freeze, Drain)); }
    void addIceStab(float x);
    void drain();

    bool halfHpSkillDone = false;
};
