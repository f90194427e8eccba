// Squads, their parts and their projectiles.

#include "battle/Arena.h"

#include "battle/parts/WormBody.h"
#include "engine/core/Random.h"

#include <set>

namespace {

using namespace support;

class WormTest : public Arena {};

TEST_F(WormTest, FiguresFollowLevelsHeroesRankAndDifficulty)
{
    open("eg=3;bt=2");
    const auto plain = ours("123", 500);
    EXPECT_EQ(plain->maxHp, 300);
    EXPECT_EQ(plain->armor, 100);
    EXPECT_EQ(plain->speed, 90);
    EXPECT_EQ(plain->stopRange, 200);
    EXPECT_EQ(plain->bodies[1]->attackValue, 12);
    EXPECT_EQ(plain->needLeaf, 50 + 27 + 56) << "each part makes those behind it 10 % cheaper";
    EXPECT_EQ(battle().heroPower, 100);

    open("hd=1", GameData::Tamsu);
    EXPECT_FLOAT_EQ(ours("2", 500)->maxHp, 220);
    EXPECT_FLOAT_EQ(ours("2", 500)->armor, 210);
    open("hz=11", GameData::ZhuZhuXia);
    // The first part of the body string is found at index 1 of bodies, not at 0.
    EXPECT_FLOAT_EQ(ours("1", 500)->bodies[1]->attackValue, 24);
    open("hs=41", GameData::DaSheng); // at this level every squad is a super squad
    const auto champion = ours("1", 500);
    EXPECT_EQ(champion->stopRange, 544);
    EXPECT_EQ(champion->maxHp, 200);

    store().isNormalMode = false;
    open();
    // Of these four characters only the 1 adds a part. Its gun does 10 in a normal battle, as a
    // later test shows; hard mode and elite rank together raise that to 40.
    const auto elite = theirs("x190", 1500, true);
    EXPECT_EQ(elite->partCount, 1);
    EXPECT_EQ(elite->maxHp, 400);
    EXPECT_EQ(elite->bodies[1]->attackValue, 40);
    EXPECT_EQ(countShown("xunzhang"), 1);
}

TEST_F(WormTest, WeaponsAndEffectsAreOutOfReachOfTheWalk)
{
    open();
    const std::set<std::string, std::less<>> kept{"ProjectNode_1", "ProjectNode_2", "BingDong", "shoushang",
                                                  "JiaXue",        "XunYun",        "ShiXue",   "invincible",
                                                  "firing",        "ZhuaZi",        "xunzhang"};
    for (const auto& squad : {ours("13", 500), ours("24", 500), theirs("12345678", 1500)}) {
        for (const WormBody* part : squad->bodies) {
            SCOPED_TRACE(part->key);
            const vela2d::Node* gear = part->findDescendant("Panel_1");
            ASSERT_TRUE(gear);
            for (const char* effect : {"BingDong", "shoushang", "JiaXue"})
                EXPECT_TRUE(part->findDescendant(effect)) << effect;
            // Used to visit the nodes, not to find one: the predicate returns false, so the search
            // goes on through all the descendants.
            part->findDescendantIf([&](const vela2d::Node& node) {
                EXPECT_TRUE(!kept.contains(node.getName()) || node.isDescendantOf(gear)) << node.getName();
                return false;
            });
        }
    }
}

TEST_F(WormTest, WalksUntilInRangeAndOnAgainWhenTheWayIsClear)
{
    open();
    theirs("1", 1000)->hp = 15;
    const auto squad = ours("12", 100);
    squad->isGuard = false;
    runSeconds(1);
    EXPECT_NEAR(squad->getPositionX(), 190, 4);
    ASSERT_TRUE(runUntil([&] { return !squad->isWalking; }));
    // The squad stops as soon as the distance is below its range of 200, thus at about 1000 - 199.
    // The same rule gives its last stop, measured from the base's edge at 1920 - 150.
    EXPECT_NEAR(squad->getPositionX(), 801, 2);
    ASSERT_TRUE(runUntil([&] { return battle().enemyBase->hp < 1000; }, 20));
    EXPECT_NEAR(squad->getPositionX(), 1920 - 150 - 199, 2);
}

TEST_F(WormTest, TheSearchFindsWhatALookAtEverySquadWouldFind)
{
    open();
    // Five of the 25, numbers 0, 5, 10, 15 and 20, are marked dead but stay in the layer, where
    // the search has to pass over them.
    for (int count = 0; count < 25; ++count)
        theirs("", 0)->isDead = count % 5 == 0;
    WormLayer& layer = *battle().enemyWormLayer;
    const auto somewhere = [] {
        return 1740 + static_cast<float>(vela2d::randomBelow(600)) / 10;
    }; // the field ends at 1770
    for (int round = 0; round < 300; ++round) {
        runFrames();
        // Moved after the frame has run, so the search must work from the new positions and not
        // from those of the last frame.
        for (Worm* worm : layer.worms())
            worm->setPositionX(somewhere());
        const float x = somewhere();
        const int range = vela2d::randomBelow(12);
        Worm* nearest = nullptr;
        bool blocked = false;
        // A whole number, so distances are cut down as they are stored. After a squad at 7.8 the
        // limit is 7, and one at 7.3 does not replace it; the search must settle such near ties in
        // the same way.
        int best = range;
        for (Worm* worm : layer.worms()) {
            const float distance = std::abs(worm->getPositionX() - x);
            // Unlike the nearest squad, a dead one still blocks, and the full range applies
            // whatever has been found so far.
            blocked |= worm->detectionWormPosition() && distance < static_cast<float>(range);
            if (!worm->isDead && worm->detectionWormPosition() && distance < static_cast<float>(best)) {
                nearest = worm;
                best = static_cast<int>(distance);
            }
        }
        ASSERT_EQ(layer.nearest(x, range), nearest);
        ASSERT_EQ(layer.blocks(x, range), blocked);
    }
}

TEST_F(WormTest, DiesOnlyBelowZeroAndOnlyOnce)
{
    open();
    const auto squad = ours("12", 500);
    squad->beAttacked(100, 0);
    EXPECT_EQ(squad->hp, 150) << "an armour of 100 halves a hit";
    // With these arguments 75 costs the whole remaining 150, while the plain hit above lost half
    // its value. Exactly zero life is not yet death.
    squad->beAttacked(75, 100, true);
    EXPECT_EQ(squad->hp, 0);
    EXPECT_FALSE(squad->isDead);
    EXPECT_TRUE(shown("shoushang"));

    // The first of these takes life below zero and kills. The second meets a dead squad and must
    // add neither power nor another sound.
    squad->beAttacked(1, 0);
    squad->beAttacked(1, 0);
    EXPECT_TRUE(squad->isDead);
    EXPECT_EQ(battle().heroPower, 1100);
    EXPECT_EQ(timesHeard("Eff_Die"), 1);
    runSeconds(1.1f);
    EXPECT_FALSE(squad);
}

TEST_F(WormTest, AilmentsRunTheirCourse)
{
    open();
    const auto burning = ours("2", 300);
    const auto stunned = ours("1", 300);
    const auto frozen = ours("1", 300);
    stunned->isGuard = frozen->isGuard = false;
    runFrames();
    const auto bystander = theirs("7", 450);
    burning->firing(1);
    // Ignored, because the squad is already burning. The loss checked below is three ticks of 1,
    // or of 2 when critical; ticks of 30 would go far beyond it.
    burning->firing(30);
    stunned->xunYun();
    frozen->bingDong();

    runSeconds(2.9f);
    EXPECT_THAT(lost(burning), testing::AllOf(testing::Ge(3), testing::Le(6))) << "three ticks, which may be critical";
    EXPECT_FALSE(shown("firing"));
    EXPECT_GT(stunned->getPositionX(), 600) << "a stunned squad walks on";
    EXPECT_LT(frozen->getPositionX(), 310);
    EXPECT_EQ(lost(bystander), 0);

    runSeconds(2.2f);
    EXPECT_GT(lost(bystander), 0);
    EXPECT_FALSE(shown("XunYun") || shown("BingDong"));
}

TEST_F(WormTest, GoodArmourSometimesTurnsHitsAwayUnlessItWasRefused)
{
    open("ea=8");
    const auto squad = ours("2", 500);
    // If no hit were turned away the loss would be 99, so staying below 40 means that most of them
    // were.
    for (int hit = 0; hit < 99; ++hit)
        squad->beAttacked(1, 0, true);
    EXPECT_TRUE(shown("invincible"));
    EXPECT_LT(lost(squad), 40);
    runSeconds(2.1f);
    EXPECT_FALSE(squad->isInvincible);

    // Three parts fill this squad, so a fourth is refused. The refused armour must not leave its
    // chance of turning hits away behind.
    const auto full = ours("111", 500);
    EXPECT_FALSE(full->setPlayerBody(Worm::_WormBody::Armor));
    EXPECT_FALSE(full->hasArmorChance);
}

TEST_F(WormTest, AGuardThatIsHitWalksUntilItMeetsSomething)
{
    open();
    const auto guard = theirs("7", 1500);
    runSeconds(1);
    EXPECT_EQ(guard->getPositionX(), 1500);
    guard->beAttacked(1, 0);
    runSeconds(4);
    EXPECT_TRUE(guard->isGuard);
    // The hit sets the guard walking although it still counts as a guard. With no squad of ours on
    // the field it goes on at 120 a second, down to about 1020.
    EXPECT_NEAR(guard->getPositionX(), 1500 - 4 * 120, 5);
}

TEST_F(WormTest, EveryEnemyWeaponHurtsSquadsAndTheBase)
{
    for (const auto& [weapon, damage] : {std::pair{"1", 10}, {"3", 20}, {"4", 30}, {"5", 40}, {"6", 3}}) {
        SCOPED_TRACE(weapon);
        open();
        const auto squad = ours("", 900);
        squad->hp = squad->maxHp = 500;
        squad->setPlayerBody(Worm::_WormBody::Armor);
        theirs(weapon, 1000);
        ASSERT_TRUE(runUntil([&] { return lost(squad) > 0; }, 3));
        EXPECT_EQ(lost(squad), damage);

        // Placed beyond our squad at 900, so that it has the base in front of it and nothing in
        // between.
        theirs(weapon, 250);
        ASSERT_TRUE(runUntil([&] { return battle().playerBase->hp < 1000; }, 3));
        EXPECT_EQ(battle().playerBase->hp, 1000 - damage);
    }
}

TEST_F(WormTest, ADoctorHealsItsOwnSquadOnlyWhenItIsHurt)
{
    open();
    const auto squad = theirs("78", 1000);
    runSeconds(1);
    EXPECT_EQ(timesHeard("Eff_Doctor"), 0);
    squad->beAttacked(50, 0);
    runSeconds(1);
    // One treatment within the second gives back 7 of the 50 lost.
    EXPECT_EQ(lost(squad), 43);
}

TEST_F(WormTest, ABlastHitsEachSquadInItOnceEvenIfItsThrowerHasGone)
{
    const struct {
        const char* weapon;
        const char* upgrades;
        float damage;
        bool burns;
    } cases[] = {{"3", "", 20, false}, {"3", "egd=10", 25, true}, {"4", "", 30, false}, {"4", "er=10", 36, false}};
    for (const auto& [weapon, upgrades, damage, burns] : cases) {
        SCOPED_TRACE(testing::Message() << weapon << ' ' << upgrades);
        open(upgrades);
        // The squads in the blast have three parts and two, yet both must lose the same: the
        // damage is counted once per squad, not once per part.
        const auto aimedAt = theirs("777", 1000);
        const auto beside = theirs("77", 1030);
        const auto afar = theirs("7", 1500);
        const auto thrower = ours(weapon, 750);
        // Long enough for the shot to leave, so the thrower is removed while it is in the air.
        runSeconds(0.4f);
        thrower->removeFromParent();
        ASSERT_TRUE(runUntil([&] { return lost(aimedAt) > 0; }, 3));
        EXPECT_NEAR(lost(aimedAt), damage, burns ? 5 : 0.01);
        EXPECT_NEAR(lost(beside), damage, burns ? 5 : 0.01);
        EXPECT_EQ(aimedAt->isFiring, burns);
        EXPECT_EQ(lost(afar), 0);
    }
}

TEST_F(WormTest, AGrenadeIsNotThrownAtASquadThatHasGone)
{
    open();
    const auto target = theirs("7", 1000);
    ours("3", 750);
    // Two frames let the thrower start its attack, but are too short for the grenade to have left.
    runFrames(2);
    target->removeFromParent();
    runSeconds(2);
    EXPECT_EQ(timesHeard("Eff_Grenade"), 0);
}

TEST_F(WormTest, ABaseShootsSquadsThatHaveNotYetComeOutAndMendsItself)
{
    writeParameters(R"(<constantWeaponAttackInterval Value="0.5"/><variableWeaponAttackInterval Value="0.1"/>
        <constantWeaponAttackDistance Value="2000"/><variableWeaponAttackValue Value="2"/>
        <variableLifeRecoverHp Value="4"/>)");
    open("bw=5;bli=2");
    // Behind the end of the field at 1770, and kept there by a speed of 0.
    const auto lurker = theirs("7", 1900);
    lurker->speed = 0;
    battle().playerBase->beAttacked(30);
    runSeconds(2.9f);
    // At level 5 a shot does 2 * 5 = 10, so this is three shots.
    EXPECT_EQ(lost(lurker), 30);
    // The base is mended by 4 * 2 = 8 at a time. From 970, two steps give 986 and three give 994;
    // a fourth would make 1002, but life stops at 1000.
    EXPECT_THAT(battle().playerBase->hp, testing::AnyOf(986, 994));
    runSeconds(2);
    EXPECT_EQ(battle().playerBase->hp, 1000);
}

} // namespace
