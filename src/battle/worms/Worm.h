#pragma once

#include "engine/scene/Node.h"

class CellSceneGame;
class JiDi;
class RisingNumbers;
class WormBody;
class WormLayer;

namespace vela2d {
class LoadingBar;
}

/// A squad: a head and a row of body parts that share their hit points, armour and pace. It walks down the lane until
/// something hostile is within range of its shortest weapon; each part then finds a target of its own.
class Worm : public vela2d::Node {
public:
    enum class _WormType { Player, Enemy };
    /// The kinds of part, by the digits of the tables. A hit names its source so: `Gun`, `Cannon` or `Other`.
    enum class _WormBody { Gun = 1, Armor, Grenade, Rocket, Cannon, Fire, Life, Doctor, Other };

    static constexpr int kBaseSpeed = 120;
    /// The stop range of a squad without weapons.
    static constexpr int kUnarmedRange = 10;

    static std::shared_ptr<Worm> create(_WormType type, CellSceneGame& scene);
    Worm(_WormType type, CellSceneGame& scene);

    // Building (WormBuilding.cpp).

    /// Adds one part to a squad of the player's, unless that makes it too long or too dear.
    bool setPlayerBody(_WormBody code);
    /// Builds a squad of the enemy's from its digits. Set `isSuper` first.
    void setEnemyBody(std::string_view body);

    // On the lane (Worm.cpp).

    void wormStartAttack();
    /// Fades the whole squad in from nothing, parts and bars too.
    void appear(float seconds);
    /// Squads lower on the screen are drawn in front.
    void placeOnLane(vela2d::Vec2 position);
    /// Whether it has come out from behind its own base.
    bool detectionWormPosition() const;
    /// 1 for the player's squads, which walk to the right, and -1 for the enemy's.
    float facing() const { return type == _WormType::Player ? 1 : -1; }
    WormLayer& opposingWorms() const;
    /// Null once it has made way for the boss.
    JiDi* opposingBase() const;
    /// Where projectiles aim: just behind the head.
    vela2d::Vec2 aimPoint() const { return getPosition() + vela2d::Vec2{-50 * facing(), 50}; }
    /// Whether `isStruck` holds for the centre of any part, with the parts counted off towards `side` (1 or -1).
    bool hasPartWhere(float side, const std::function<bool(vela2d::Vec2)>& isStruck) const;

    // What befalls it (WormCombat.cpp). Chances are in percent.

    void beAttacked(float damage, int crit, bool ignoreArmor = false, _WormBody source = _WormBody::Other);
    void beCure(float amount, int crit);
    void die();
    void xunYun();        ///< Stun: its weapons rest, though it walks on if it was walking.
    void bingDong();      ///< Freeze: it neither walks nor shoots.
    void firing(int dot); ///< Burn: three hits of `dot` that ignore armour.

    void tamsuSkill();
    void zhuZhuXiaSkill();
    void daShengSkill();
    /// The glow of healing (jiaxue) on every part.
    void showJiaXue(bool show);

    const _WormType type;
    CellSceneGame& scene;
    std::vector<WormBody*> bodies; ///< The head first. They are its descendants, and live as long as it does.
    float bodyWidth = 0;
    float hp = 0;
    float maxHp = 0;
    float armor = 0;
    int speed = kBaseSpeed; ///< Pixels a second.
    int stopRange = kUnarmedRange;
    int partCount = 0;
    int needLeaf = 0; ///< What it costs to send.

    bool isSuper = false;
    bool isGuard = false; ///< It stands still until it is hit.
    bool isDead = false;
    bool isInvincible = false;
    bool hasArmorChance = false; ///< A hit may make it invincible for a moment.
    bool isShiXue = false;       ///< In DaSheng's frenzy (shixue).
    bool isFiring = false;
    bool isXunYun = false;
    bool isBingDong = false;
    bool isShouShang = false; ///< It looks wounded (shoushang).
    bool isWalking = false;

private:
    void addHead();
    void append(const std::shared_ptr<WormBody>& part);
    bool mayAdd(const WormBody& part);

    void setWormData();
    void setRandomPosition();
    void update(float seconds);
    void detectionDistance();
    bool hasTargetInRange() const;
    void wormRunAction();
    void wormStopRunAction();
    void addBirthPower();
    void addDiePower();

    void invincible(float seconds);
    void invincibleEnd();
    void xunYunEnd();
    void bingDongEnd();
    void firingEnd();
    void daShengSkillCallback();

    // How it looks (WormLooks.cpp).
    vela2d::Node* headEffect(std::string_view name) const;
    void setHpLoadingBar();
    void shoushang();
    void addHarmLabel(int value, bool critical);
    void addCureLabel(int value, bool critical);
    void playGunslingingAnimation();
    void playCannonslingingAnimation();

    vela2d::Node* head; ///< Carries all parts, and is mirrored for the player.
    RisingNumbers* numbers;
    vela2d::LoadingBar* hpBar = nullptr; ///< From the first hit on.
    vela2d::ActionPtr walk;
};
