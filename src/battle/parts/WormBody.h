#pragma once

#include "battle/bases/JiDi.h"
#include "battle/worms/Worm.h"
#include "game/bodyPart.h"

/// One part of a squad, with its own figures, its own cool-down and its own target. As it stands it is a part of the
/// enemy's without a weapon; one that has a weapon aims at the nearest squad, or else at the base.
class WormBody : public vela2d::Node {
public:
    /// `key` names its row in the part table, `csbPath` its layout.
    WormBody(Worm& worm, std::string key, const std::string& csbPath);

    /// Without a row in the table, all its figures stay 0.
    void loadData();
    /// Works out `needLeaf` for a part that has `partsBefore` others in front of it.
    virtual void setBodyNeedLeaf(int partsBefore);
    vela2d::Size getBodyNodeSize() const { return bodySize; }

    /// Its squad calls this in every frame. The cool-down runs on while the squad cannot fight.
    void update(float seconds);

    /// The walking animation leaves the weapon and the effects alone.
    void playNormalAnimation();
    void playNormalAnimationAfter(float seconds);
    void stopNormalAnimation();

    /// Where a projectile of this part should come down; nothing when its target has gone.
    std::optional<vela2d::Vec2> aimPoint() const;

    Worm& worm;
    CellSceneGame& scene;
    const std::string key;
    bodyPart row;
    int needLeaf = 0;

    // The row's figures at the part's level, with all bonuses.
    float attackValue = 0;
    float attackInterval = 0;
    int attackRange = 0;
    int dot = 0;
    int crit = 0;
    float armor = 0;
    float life = 0;

    vela2d::NodeRef<Worm> targetWorm;
    vela2d::NodeRef<JiDi> targetBase;

protected:
    virtual const std::vector<bodyPart>& table() const;
    virtual void setData();
    void setFiguresAt(int level);

    /// Picks a target, and attacks if there is one.
    virtual void detectionDistance();
    /// Takes the nearest squad in range for its target, or else the base; false if there is neither.
    bool findTarget();
    /// Nothing for a part that only adds life and armour.
    virtual void attack() {}
    /// One hit on the target, which shows the effect of its source.
    void strike(Worm::_WormBody source);
    /// Starts the cool-down too.
    virtual void playAttackAnimation();
    void setAttackCD();
    /// Throws, launches or lights what the part attacks with.
    virtual void sendBullet() {}
    /// The attack animation of a grenade part, in the middle of which the grenade leaves.
    void playThrowAnimation();

    /// Whether the layout's own animation stops with the feet. A head goes on looking about.
    virtual bool restsWhenStanding() const { return true; }

    vela2d::Node* bodyNode = nullptr;
    vela2d::Node* weaponNode = nullptr; ///< Null in a layout that has none.

private:
    void addBodyNode(const std::string& csbPath);
    bool detectionAttack() const;

    vela2d::Size bodySize;
    float coolDown = 0; ///< The seconds until it can attack again.
};
