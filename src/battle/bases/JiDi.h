#pragma once

#include "engine/scene/Node.h"

class CellSceneGame;
class RisingNumbers;
class TrailingBar;
class Worm;
class WormLayer;

/// A base (jidi) at one end of the map. It mends a little every second and shoots the nearest squad of the other side.
/// As it stands it is the enemy's, whose fall wins the battle or brings on the boss.
class JiDi : public vela2d::Node {
public:
    /// What a hit looks like.
    enum class Hit { Other, Gun, Cannon };

    /// How far a base reaches into the map.
    static constexpr float kDepth = 150;

    JiDi(CellSceneGame& scene, int level);

    void beAttacked(float damage, Hit source = Hit::Other);

    /// What squads measure their distance to.
    float frontX() const { return getPositionX() + facing * kDepth; }
    /// Where projectiles aim.
    vela2d::Vec2 aimPoint() const { return getPosition() + vela2d::Vec2{50 * facing, 250}; }

    float hp = 0;
    float maxHp = 0;
    float recover = 0; ///< Hit points a second.
    float attackValue = 0;
    float attackInterval = 0;
    float attackRange = 0;
    bool hasShield = false; ///< It takes no damage.

protected:
    /// `facing` is 1 for a base that looks to the right and -1 for one that looks to the left.
    JiDi(CellSceneGame& scene, const std::string& csbPath, float facing, WormLayer& attackers);

    void setData(int lifeLevel, int weaponLevel);
    virtual void setHpLoadingBar();
    /// What follows the collapse, which has just begun.
    virtual void onFallen();

    static constexpr float kFallSeconds = 4;
    static constexpr float kUpright = -90;

    CellSceneGame& scene;
    vela2d::NodeRef<TrailingBar> hpBar;

private:
    void detectionDistance();
    void attack(Worm& target);
    void setAttackCD();
    void setCanAttack() { canAttack = true; }
    void recoverHp();
    void addHarmLabel(int value);
    void addCureLabel(int value);
    vela2d::Vec2 numberPosition() const;
    void showShield();
    void die();
    void playBoomAnimation();

    const float facing;
    WormLayer& attackers;
    RisingNumbers* numbers;
    bool canAttack = true;
    bool fallen = false;
};
