#pragma once

#include "battle/bosses/Boss.h"

/// The cactus boxer of the desert. Its punches hit all who stand close together and every other one is followed by a
/// stunning stamp; by turns it heals itself and sets every squad on fire.
class Boss2 : public Boss {
public:
    enum Skill { Stamp = 1, Heal, Wither };

    explicit Boss2(CellSceneGame& scene);

private:
    void attack() override;
    void castSkill(int code) override;
};
