#pragma once

#include "battle/bases/JiDi.h"
#include "battle/worms/Worm.h"

/// The master of a boss pass, who steps in where the enemy's base stood. It walks left until a squad or the player's
/// base is in range, and attacks. Blows, time and wounds earn it skills, which it casts at squads, the newest first.
/// Its death wins the battle.
class Boss : public vela2d::Node {
public:
    /// Lets it act, once it has stepped in.
    void start();
    void beAttacked(float damage);
    void recoverHp(float amount);

    /// Where projectiles aim.
    vela2d::Vec2 aimPoint() const { return getPosition() - vela2d::Vec2{50, 0}; }

    bool isDead = false;
    float hp = 0;
    float maxHp = 0;
    float armor = 0;
    float attackValue = 0;
    float attackInterval;
    float attackRange;
    int crit = 0;
    std::vector<int> skills; ///< The codes of the skills that it has earned and not yet cast.

protected:
    /// `number` picks the layout and the row of "BossData.xml".
    Boss(CellSceneGame& scene, int number, float attackInterval, float attackRange);

    /// A plain attack on `targetBase`, or else on `targetWorm`.
    virtual void attack() = 0;
    /// Cast at `targetWorm`. A code that the boss does not know does nothing.
    virtual void castSkill(int code) = 0;
    /// After each hit, with the share of its life that is left.
    virtual void onWounded(float) {}

    // What earns skills.

    /// Counts a plain attack; true for every `nth`, the first time one early.
    bool countAttack(int nth) { return ++attackCount % nth == 0; }
    /// Whether it has lost more than a tenth of its life since this last answered true.
    bool lostAnotherTenth(float hpRatio);
    /// `first` and `second` by turns.
    int alternate(int first, int second) { return skillCounter++ % 2 == 1 ? first : second; }
    void addSkillEveryFewSeconds(std::function<void()> add);

    // Its blows. One that is delayed is dropped if its victim dies meanwhile.

    /// The base takes twice the boss's attack. False if the target is a squad.
    bool strikeBaseAfter(float seconds);
    void strikeAfter(float seconds, Worm& worm, float damage);
    std::vector<Worm*> liveWorms() const;
    std::vector<Worm*> wormsWithin(float range) const;
    /// Those with a part close to `point`, or with `anyHeight` close to its x.
    std::vector<Worm*> wormsAround(vela2d::Vec2 point, bool anyHeight = false) const;
    static void toss(Worm& worm, float seconds, float distance = 0);
    void playSoundAfter(float seconds, const char* file);

    // Its animations, of which one is shown at a time.

    void playAttackAnimation();
    /// "Skill1Node" and so on. The boss does nothing else until the animation is over and `then` (by default
    /// `endSkill`) has run.
    void playSkillAnimation(int number, std::function<void()> then = {});
    void playSkill_1Animation(std::function<void()> then = {}) { playSkillAnimation(1, std::move(then)); }
    void playSkill_2Animation(std::function<void()> then = {}) { playSkillAnimation(2, std::move(then)); }
    void playSkill_3Animation(std::function<void()> then = {}) { playSkillAnimation(3, std::move(then)); }
    void playSkill_4Animation(std::function<void()> then = {}) { playSkillAnimation(4, std::move(then)); }
    void endSkill();
    void setAllNodeVisibleFalse();
    /// Plays an effect once on the map.
    void playOnMap(const std::string& path, vela2d::Vec2 position, int z);

    CellSceneGame& scene;
    vela2d::NodeRef<Worm> targetWorm;
    vela2d::NodeRef<JiDi> targetBase;
    float lastHpRatio = 1;

private:
    void addBodyNode(const std::string& name);
    void setData(const std::string& name);
    void detectionDistance();
    bool isMoving() const { return moveAction != nullptr; }
    void runMoveAction();
    void stopRunMoveAction();
    void setAttackCD();
    void setCanAttack() { canAttack = true; }
    void setSkillCD();
    void setCanSkill() { canSkill = true; }
    void setHpLoadingBar();
    void die();
    vela2d::Node* showState(std::string_view name);
    void playMoveAnimation();
    void attackCallback() { playMoveAnimation(); }
    void playDieAnimation();

    vela2d::NodePtr bodyNode;
    vela2d::NodeRef<> figure; ///< The creature alone, without the effects of the animation that is shown.
    RisingNumbers* numbers;
    TrailingBar* hpBar;
    vela2d::ActionPtr moveAction; ///< Null while it stands.
    bool canAttack = true;
    bool canSkill = true;
    int attackCount = 1;
    int skillCounter = 1;
};
