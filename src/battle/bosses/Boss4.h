#pragma once

#include "battle/bosses/Boss.h"

/// The volcano beetle, last of the bosses. Its blows throw squads back; by turns it raises a pillar of fire and sets
/// every squad alight, and for each tenth of its life that it loses it burrows to kill one outright. Near death it
/// forgets all that and only strikes, twice as fast.
class Boss4 : public Boss {
public:
    enum Skill { FirePillar = 1, FireBreath, Rage, Burrow };

    explicit Boss4(CellSceneGame& scene);

private:
    void attack() override;
    void castSkill(int code) override;
    void onWounded(float hpRatio) override;

    void playSkill_1AnimationCallback();  ///< The pillar rises.
    void playSkill_4AnimationCallback1(); ///< It strikes from below.
    void playSkill_4AnimationCallback2(); ///< It comes up again.

    bool isRage = false;
};
