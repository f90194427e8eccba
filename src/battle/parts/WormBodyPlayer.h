#pragma once

#include "battle/parts/WormBody.h"

/// A part of the player's. Its figures follow the player's upgrades and hero, it goes for the boss once there is one,
/// and its attacks charge the hero's skill.
class WormBodyPlayer : public WormBody {
public:
    WormBodyPlayer(Worm& worm, std::string key, const std::string& csbPath, int level)
        : WormBody(worm, std::move(key), csbPath), level(level)
    {
    }

    void setBodyNeedLeaf(int partsBefore) override;

    const int level;

protected:
    const std::vector<bodyPart>& table() const override;
    void setData() override;
    void detectionDistance() override;
    void addAttackPower();
};
