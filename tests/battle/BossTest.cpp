/*
 * Stages battles against the bosses and checks what they do to squads and bases, and how a fight
 * ends. The fixture writes round figures for them; summon() then opens a pass, breaks the enemy
 * base and waits until the pause is over. Dummies at measured distances take the blows, so an
 * effect shows as life lost, a new position or a state flag. Figures are written before the battle
 * is opened, and opening another one gives a new boss, so references to the earlier one must not
 * be used after it.
 */
#include "battle/Arena.h"

#include "battle/bosses/Boss.h"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr std::array kPasses{5, 10, 15, 16};
constexpr float kBossX = 1820;

class BossTest : public Arena {
protected:
    BossTest()
    {
        std::string rows;
        for (const char* name : {"Boss1", "Boss2", "Boss3", "Boss4"})
            rows += std::string("<") + name + R"( HP="1000" Armor="100" Attack="100"/>)";
        config.write("BossData.xml", "<t>" + rows + "</t>");
    }

    /// Returns as the boss begins to act.
    Boss& summon(int number)
    {
        open("", GameData::VazoDo, kPasses.at(number - 1));
        battle().enemyBase->beAttacked(1001);
        // EXPECT, because a fatal ASSERT needs a function that returns void. A time-out is
        // therefore reported, but does not stop the function.
        EXPECT_TRUE(runUntil([] { return !battle().paused; }));
        return *battle().boss;
    }

    /// An unarmed squad that stays where it is put and can take anything but a death blow.
    vela2d::NodeRef<Worm> dummy(float distance)
    {
        // With no armour a dummy loses the full value of a hit, so its loss can be compared with
        // attack figures directly. A distance of 120 puts it at x 1700.
        const auto squad = ours("2", kBossX - distance);
        squad->hp = squad->maxHp = 9000;
        squad->armor = 0;
        squad->speed = 0;
        return squad;
    }

    /// Leaves the boss with this much of its 1000 life.
    static void wound(Boss& boss, float hp) { boss.beAttacked((boss.hp - hp) * (boss.armor + 100) / 100); }
};

TEST_F(BossTest, StepsInForTheBaseAndItsDeathWinsOnce)
{
    writePass(R"(PassModel="1")", R"(<Hard><s Body="7"/></Hard>)");
    for (const int pass : kPasses) {
        open("", GameData::VazoDo, pass);
        runSeconds(2);
        const auto squad = ours("34", 1600);
        runSeconds(0.4f); // a grenade and a rocket are now on their way to the base
        battle().enemyBase->beAttacked(1001);
        const float x = squad->getPositionX();
        ASSERT_TRUE(runUntil([] { return !battle().paused; }));
        EXPECT_FALSE(battle().enemyBase);
        EXPECT_NEAR(squad->getPositionX(), x - 200, 4);

        Boss& boss = *battle().boss;
        boss.attackValue = 0;
        runSeconds(2);
        // The grenade's 20 and the rocket's 30 make 50, which the boss's armour of 100 halves to
        // 25. Shots fired at the base must count against the boss that took its place.
        EXPECT_LE(boss.hp, 1000 - 25);
        EXPECT_TRUE(battle().enemyWormLayer->isEmpty());
        // wound() reverses the armour formula: to take 975 life at armour 100 it strikes with 975
        // * 200 / 100 = 1950.
        wound(boss, 0);
        runSeconds(1);
        boss.beAttacked(10);
        ASSERT_TRUE(runUntil([] { return shown("win_btnNext"); }, 2));
        // Leaves time for a second victory to be counted. Pass 5 pays 10 gold, and a repeated
        // payout would break the exact comparison.
        runSeconds(4);
        EXPECT_EQ(store().playerRecord.gold, 2 * pass);
    }
    EXPECT_EQ(timesHeard("Eff_Boss3Die"), 4);
}

TEST_F(BossTest, WalksToAnUndefendedBaseAndHitsItTwiceAsHard)
{
    for (const int number : {1, 2, 3, 4}) {
        Boss& boss = summon(number);
        // The wait ends at the first blow, so the 800 below is the result of one attack: 1000 less
        // twice 100.
        ASSERT_TRUE(runUntil([] { return battle().playerBase->hp < 1000; }, 20));
        EXPECT_EQ(battle().playerBase->hp, 800);
        EXPECT_NEAR(boss.getPositionX(), 130 + boss.attackRange, 4);
    }
}

TEST_F(BossTest, EachAttackAndSkillDoesWhatItShould)
{
    constexpr int kPlainAttack = 0;
    using Check = bool (*)(const Boss&, const Worm& target);
    // The time in a row must end after the effect has landed, but before a further attack adds to
    // the loss or a killed squad is removed.
    const struct {
        int boss;
        int code;
        float seconds;                  ///< until its effect has been felt
        std::array<float, 3> leastLost; ///< by the target, one beside it and one far away
        Check also = [](const Boss&, const Worm&) { return true; };
    } cases[] = {
        {1, kPlainAttack, 0.9f, {100, 0, 0}},
        {1, 1, 1.8f, {250, 0, 0}},
        {1, 2, 1.4f, {100, 100, 100}},
        {2, kPlainAttack, 0.8f, {100, 100, 0}},
        {2, 1, 1.9f, {30, 30, 0}, [](auto&, auto& target) { return target.isXunYun; }},
        {2, 2, 0.7f, {}, [](auto& boss, auto&) { return boss.hp == 800; }},
        {2, 3, 1, {50, 50, 50}, [](auto&, auto& target) { return target.isFiring; }},
        {3, kPlainAttack, 1.4f, {100, 100, 0}, [](auto&, auto& target) { return target.getPositionY() > 200; }},
        {3, 1, 1.4f, {100, 100, 0}, [](auto&, auto& target) { return target.isBingDong; }},
        {3, 2, 2.1f, {100, 100, 0}, [](auto& boss, auto&) { return boss.hp == 800; }},
        {3, 3, 0.8f, {}, [](auto& boss, auto&) { return boss.armor == 500; }},
        {3, 4, 0.4f, {500, 500, 500}},
        {4, kPlainAttack, 1.2f, {100, 0, 0}, [](auto&, auto& target) { return target.getPositionX() < kBossX - 219; }},
        {4, 1, 1.3f, {300, 300, 0}},
        {4, 2, 0.7f, {100, 100, 100}, [](auto&, auto& target) { return target.isFiring; }},
        {4, 3, 0.8f, {}, [](auto& boss, auto&) { return boss.attackInterval == 1; }},
        {4, 4, 2.3f, {9000, 0, 0}, [](auto&, auto& target) { return target.isDead; }},
    };
    for (const auto& [number, code, seconds, leastLost, also] : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << number << ", code " << code);
        Boss& boss = summon(number);
        const std::array squads{dummy(120), dummy(140), dummy(600)};
        // Assigned directly, because hits through beAttacked() can earn skills and upset the case.
        // From 600, a heal of 200 shows as 800.
        boss.hp = 600;
        if (code != kPlainAttack)
            boss.skills = {code};
        runSeconds(seconds);
        for (std::size_t i = 0; i < squads.size(); ++i) {
            // A burning squad may take critical damage, which counts double. Where 50 is due, a
            // loss of 50 or 100 passes and 75 fails; a squad that does not burn has to match the
            // single figure.
            const bool critical = squads[i]->isFiring && lost(squads[i]) > leastLost[i];
            EXPECT_NEAR(lost(squads[i]), leastLost[i] * (critical ? 2 : 1), 0.01) << "squad " << i;
        }
        EXPECT_TRUE(also(boss, *squads[0]));
    }
}

TEST_F(BossTest, WoundsBlowsAndTimeEarnSkills)
{
    Boss* boss = &summon(1);
    // No frame runs between these hits, so the boss cannot use up a skill before the list is
    // compared.
    for (const float hp : {950, 650, 560, 540})
        wound(*boss, hp);
    EXPECT_THAT(boss->skills, ElementsAre(2, 2));
    boss->skills.clear();
    dummy(120);
    ASSERT_TRUE(runUntil([&] { return !boss->skills.empty(); }));
    EXPECT_EQ(timesHeard("Eff_Boss1GongJi"), 4);

    boss = &summon(2);
    runSeconds(15);
    EXPECT_THAT(boss->skills, ElementsAre(2));

    boss = &summon(3);
    for (const float hp : {510, 390, 380})
        wound(*boss, hp);
    EXPECT_THAT(boss->skills, ElementsAre(4, 3));

    boss = &summon(4);
    runSeconds(8.1f);
    wound(*boss, 850);
    EXPECT_THAT(boss->skills, ElementsAre(1, 4));
    wound(*boss, 200);
    wound(*boss, 50);
    runSeconds(8.1f);
    EXPECT_THAT(boss->skills, ElementsAre(3));
}

TEST_F(BossTest, ASkillWhoseTargetHasGoneStillRunsToItsEnd)
{
    for (const auto& [number, code, seconds] : {std::tuple{1, 1, 0.1f}, {4, 1, 0.1f}, {4, 4, 0.1f}, {4, 4, 1.f}}) {
        summon(number).skills = {code};
        const auto target = dummy(120);
        runSeconds(seconds);
        target->removeFromParent();
        runSeconds(3);
        // A boss that has moved left of its starting place is walking again, not stuck in the
        // skill.
        EXPECT_TRUE(shown("MoveNode"));
        EXPECT_LT(battle().boss->getPositionX(), kBossX);
    }
}

TEST_F(BossTest, ASquadThrownBehindItsBaseWalksOutAgain)
{
    summon(4).setPositionX(430);
    // This boss throws a squad back by more than 99, as the cases above require, which takes this
    // one from 151 to below 52. Unlike a dummy it keeps its speed, to walk out again.
    const auto squad = ours("2", 151);
    squad->hp = squad->maxHp = 9000;
    ASSERT_TRUE(runUntil([&] { return !squad->detectionWormPosition(); }));
    EXPECT_TRUE(runUntil([&] { return squad->detectionWormPosition(); }, 2));
}

TEST_F(BossTest, AnEnemyGrenadeNeverHitsItsOwnBoss)
{
    constexpr float kThrow = 250; // within a grenade's range, and far from where the boss stands
    {
        SCOPED_TRACE("in the air as the boss steps in");
        open("", GameData::VazoDo, kPasses[0]);
        const auto aimedAt = dummy(1000);
        theirs("3", aimedAt->getPositionX() + kThrow);
        // The second dummy may be placed only after the throw. At 1020 it is nearer to the thrower
        // at 1070 than the first one at 820, and could be aimed at instead.
        ASSERT_TRUE(runUntil([this] { return timesHeard("Eff_Grenade") == 1; }));
        // The boss's step carries our squads 200 back, which brings this one to where the grenade comes down.
        const auto underIt = dummy(800);
        battle().enemyBase->beAttacked(1001);
        EXPECT_TRUE(runUntil([&] { return lost(underIt) > 0; }));
        EXPECT_EQ(battle().boss->hp, battle().boss->maxHp);
    }
    {
        SCOPED_TRACE("thrown with the boss on the field");
        const Boss& boss = summon(1);
        const auto target = dummy(1000);
        theirs("3", target->getPositionX() + kThrow);
        EXPECT_TRUE(runUntil([&] { return lost(target) > 0; }, 5));
        EXPECT_EQ(boss.hp, boss.maxHp);
    }
}

TEST_F(BossTest, WithoutFiguresItFallsAtTheFirstHit)
{
    config.write("BossData.xml", "<t/>");
    // Set up before summon(), so that it also covers the creation of a boss that has no figures.
    const TrapsDivisionByZero traps;
    summon(3).beAttacked(0);
    EXPECT_TRUE(runUntil([] { return shown("win_btnNext"); }));
}

} // namespace
