/*
 * Checks the game's data store: how it reads its XML tables, works out upgrade figures and prices,
 * packs stage progress into text and takes the server's answers. Tests go through the one GameData
 * instance that data() returns, and set its playerRecord directly before they ask for a result. A
 * test that needs faulty tables writes them to the temporary folder first and calls data() only
 * afterwards. Expected figures and prices are written out as numbers, and a further test holds the
 * shipped part table against the same getters.
 */
#include "game/GameData.h"

#include "engine/files/FileUtils.h"
#include "game/NoticeAward.h"
#include "support/Paths.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using testing::Each;
using testing::ElementsAre;

/// Tables written to `folder` before the store is first asked for take the place of the game's own.
class GameDataTest : public testing::Test {
protected:
    GameDataTest()
    {
        // The order of the roots matters: the temporary folder is searched first, and a table that
        // the test did not write still comes from the game's assets.
        vela2d::FileUtils::getInstance()->setRoots({folder.path(), support::assetDir()});
        vela2d::FileUtils::getInstance()->setWritablePath(folder.path());
    }

    static GameData& data() { return *GameData::getInstance(); }

    support::TempDir folder;
};

TEST_F(GameDataTest, TablesKeepWhatIsUsableAndSkipTheRest)
{
    // Only the second entry survives, as the first has no Expend. An optional number that cannot
    // be read, such as Crit="many", becomes 0 without costing the entry its place.
    folder.write("BodyParts.xml", R"(<t><p Name="no cost" Key="Head"/>
        <p Name="a &amp; b" Expend="7" Key="Gun" AttackInterval="0.25" Crit="many" BirthPower="9"/></t>)");
    folder.write("MyBodyParts.xml", "<t><p Name='unclosed'");
    // The later of two equal names wins and a missing Value adds nothing, so the maximum at level
    // 3 is 3 * 2.5 = 7.5, cut to 7.
    folder.write("Parameters.xml", R"(<t><variableLeafMaxValue Value="1"/><other Value="3"/><constantLeafMaxValue/>
        <variableLeafMaxValue Value="2.5"/></t>)");
    folder.write("PassAwardsNormal.xml", "");
    // Stages are numbered from 1 to 16. The elements 0 and 17 fall outside and must leave no
    // trace, so the first stage keeps a gold award of 0 and the last one keeps the task of element
    // 16.
    folder.write("PassAwardsHard.xml", R"(<t><0 GoldAward="1"/><16 GoldAward="32" Task="go"></16><17 Task="x"/></t>)");
    folder.write("Hints.xml", R"(<t><h Content="a"/><h/><h Content="b"/><h Content="c"/></t>)");
    folder.write("AnimationEffects.xml", R"(<t><e scene="s" id="1" snd="x" frameIndex="4"/><e id="1"/>
        <e scene="s" id="2"/></t>)");

    ASSERT_EQ(data().getEnemyBodyParts().size(), 1u);
    const bodyPart& gun = data().getEnemyBodyParts().front();
    EXPECT_EQ(gun.name, "a & b");
    EXPECT_EQ(gun.attackInterval, 0.25f);
    EXPECT_EQ(gun.crit, 0);
    EXPECT_EQ(gun.birthPower, 0) << "the enemy charges no hero";
    EXPECT_TRUE(data().getPlayerBodyParts().empty());
    EXPECT_EQ(data().baseParameters.leafMax.wholeAt(3), 7);
    EXPECT_EQ(data().passIntroduceHard.front().goldAward, 0);
    EXPECT_EQ(data().passIntroduceHard.back().task, "go");
    // The hint without Content is dropped, which leaves a, b, c. Each call moves on before it
    // answers, so the first one gives b, and after c the list wraps round to a. The braces
    // guarantee that the four calls run from left to right.
    EXPECT_THAT((std::array{data().getHint(), data().getHint(), data().getHint(), data().getHint()}),
                ElementsAre("b", "c", "a", "b"));

    // Starts with two elements to show that the call replaces what the vector held instead of
    // appending to it.
    std::vector<str_AnimationEffect> effects(2);
    data().getAnimationEffect("s", "1", effects);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects.front().frameIndex, 4);

    // With no hints left there is nothing to step through, and the answer must be an empty text.
    data().hints.clear();
    EXPECT_EQ(data().getHint(), "");
}

TEST_F(GameDataTest, FiguresAndPricesMatchThoseWorkedOutByHand)
{
    using G = GameData;
    // Sets all seven levels at once, so that one loop can try each getter without knowing which
    // level it reads.
    const auto setEveryLevel = [](int level) {
        PlayerGameData& record = data().playerRecord;
        record.tamsuLevel = record.zhuZhuXiaLevel = record.daShengLevel = level;
        record.gunLevel = record.armorLevel = record.grenadeLevel = record.rocketLevel = level;
    };

    const std::array figureLevels{0, 1, 11, 30};
    // Each row gives the results at the levels of figureLevels. The gun's life, for one, is 30 + 3
    // * level: 33 at level 1, 63 at 11 and 120 at 30. Level 0 often has a value of its own, as
    // with the armor's life, which follows 36 + 4 * level from level 1 but is 0 before that.
    const std::pair<int (G::*)(bool) const, std::array<int, 4>> figures[] = {
        {&G::getTamsuHpAddition, {20, 20, 40, 78}},
        {&G::getTamsuArmorAddition, {10, 10, 12, 50}},
        {&G::getTamsuSKillAddHp, {0, 31, 41, 60}},
        {&G::getTamsuSkillInvincibleTime, {0, 3, 8, 18}},
        {&G::getZhuZhuXiaAttackAddition, {20, 20, 40, 78}},
        {&G::getZhuZhuXiaCritAddition, {10, 10, 12, 50}},
        {&G::getZhuZhuXiaAttackValue, {0, 160, 260, 450}},
        {&G::getDaShengSuperAddition, {20, 20, 40, 78}},
        {&G::getDaShengRangeAddition, {10, 10, 12, 50}},
        {&G::getDaShengAddAttackInterval, {0, 24, 64, 140}},
        {&G::getDaShengAddAttackIntervalTime, {0, 4, 6, 10}},
        {&G::getGunHpAddition, {30, 33, 63, 120}},
        {&G::getGunArmorAddition, {1, 1, 2, 4}},
        {&G::getGunAttackAddition, {10, 10, 15, 25}},
        {&G::getArmorHpAddition, {0, 40, 80, 156}},
        {&G::getArmorArmorAddition, {0, 10, 20, 39}},
        {&G::getGrenadeHpAddition, {0, 25, 50, 97}},
        {&G::getGrenadeArmorAddition, {0, 1, 2, 3}},
        {&G::getGrenadeAttackAddition, {0, 15, 25, 44}},
        {&G::getRocketHpAddition, {0, 15, 30, 58}},
        {&G::getRocketArmorAddition, {0, 1, 6, 15}},
        {&G::getRocketAttackAddition, {0, 30, 45, 73}},
    };
    for (const auto& [getter, expected] : figures) {
        for (std::size_t i = 0; i < figureLevels.size(); ++i) {
            setEveryLevel(figureLevels[i]);
            EXPECT_EQ((data().*getter)(false), expected[i]) << "at level " << figureLevels[i];
            // With true, a getter answers for the level after the current one. One level lower, it
            // must therefore give the same number; for level 0 the record holds -1 for a moment.
            setEveryLevel(figureLevels[i] - 1);
            EXPECT_EQ((data().*getter)(true), expected[i]) << "before level " << figureLevels[i];
        }
    }

    // The levels sit on both sides of the price steps: a part goes from 50 to 100 between levels 5
    // and 6, and from 100 to 150 between 10 and 11.
    const std::array priceLevels{0, 5, 6, 9, 10, 11, 21, 31};
    // At level 0 the price is that of the first purchase. After that a hero costs a base plus 2 *
    // level, doubled at level 9: the first row gives 30 + 2 * 9 = 48, charged as 96, and then 50
    // at level 10.
    const std::pair<int (G::*)() const, std::array<int, 8>> prices[] = {
        {&G::getTamsuUpLvPrice, {200, 40, 42, 96, 50, 52, 72, 92}},
        {&G::getZhuZhuXiaUpLvPrice, {500, 50, 52, 116, 60, 62, 82, 102}},
        {&G::getDaShengUpLvPrice, {800, 60, 62, 136, 70, 72, 92, 112}},
        {&G::getGunUpLvPrice, {50, 50, 100, 100, 100, 150, 200, 200}},
        {&G::getArmorUpLvPrice, {100, 50, 100, 100, 100, 150, 200, 200}},
        {&G::getGrenadeUpLvPrice, {200, 50, 100, 100, 100, 150, 200, 150}},
        {&G::getRocketUpLvPrice, {500, 50, 100, 100, 100, 150, 200, 200}},
    };
    for (const auto& [getter, expected] : prices) {
        for (std::size_t i = 0; i < priceLevels.size(); ++i) {
            setEveryLevel(priceLevels[i]);
            EXPECT_EQ((data().*getter)(), expected[i]) << "at level " << priceLevels[i];
        }
    }
}

TEST_F(GameDataTest, ThePartTableGivesWhatTheUpgradeScreenPromises)
{
    using G = GameData;
    // The rows must stand in the order of the player's part table, because the index of a row also
    // picks the part. Within a row the getters follow the order of inBattle: attack, armor, life.
    const struct {
        int PlayerGameData::*level;
        std::array<int (G::*)(bool) const, 3> attackArmorLife;
    } rows[] = {
        {&PlayerGameData::gunLevel, {&G::getGunAttackAddition, &G::getGunArmorAddition, &G::getGunHpAddition}},
        {&PlayerGameData::armorLevel, {&G::getArmorAttackAddition, &G::getArmorArmorAddition, &G::getArmorHpAddition}},
        {&PlayerGameData::grenadeLevel,
         {&G::getGrenadeAttackAddition, &G::getGrenadeArmorAddition, &G::getGrenadeHpAddition}},
        {&PlayerGameData::rocketLevel,
         {&G::getRocketAttackAddition, &G::getRocketArmorAddition, &G::getRocketHpAddition}},
    };
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const bodyPart& part = data().playerBodyParts.at(index);
        for (int level = 1; level <= 30; ++level) {
            data().playerRecord.*rows[index].level = level;
            const std::array inBattle{part.attackInitial + level * part.attackParameter,
                                      part.armorInitial + level * part.armorParameter,
                                      part.lifeInitial + level * part.lifeParameter};
            // The getters return whole numbers, so the sum is cut to an int. The added 0.001
            // absorbs floating-point error: a sum held as 38.9999 counts as 39, while 15.5 still
            // becomes 15.
            for (std::size_t figure = 0; figure < inBattle.size(); ++figure)
                EXPECT_EQ((data().*rows[index].attackArmorLife[figure])(false), int(inBattle[figure] + 0.001))
                    << part.key << " at level " << level;
        }
    }
}

TEST_F(GameDataTest, ProgressSurvivesPackingAndAMalformedTextStartsAfresh)
{
    // The text has 41 characters: 16 for the normal stages, 16 for the hard ones and 9 more. The 3
    // is normal stage 1, the 2 at index 16 is hard stage 1, and the x reads as 0. The final 7
    // shows that the tail survives as well.
    data().playerRecord.progressText = "3x" + std::string(14, '0') + "2" + std::string(23, '0') + "7";
    data().getPassData();
    EXPECT_FALSE(data().newPlayerGuide);
    EXPECT_EQ(data().starsOf(1), 3);
    data().isNormalMode = false;
    EXPECT_EQ(data().starsOf(1), 2);
    data().savePassGata();
    EXPECT_EQ(data().playerRecord.progressText, "30" + std::string(14, '0') + "2" + std::string(23, '0') + "7");

    // Lengths 1, 40 and 42 are all wrong. The flag is lowered before each try, so that only
    // getPassData can have raised it.
    for (const std::string& text : {std::string("0"), std::string(40, '3'), std::string(42, '3')}) {
        data().newPlayerGuide = false;
        data().playerRecord.progressText = text;
        data().getPassData();
        EXPECT_THAT(data().passProgress, Each(0));
        EXPECT_TRUE(data().newPlayerGuide);
    }
}

TEST_F(GameDataTest, EveryChangeOfGoldIsSavedAndOnlyAGoodAnswerReplacesTheRecord)
{
    std::vector<int> saved;
    int lobbies = 0;
    data().onSaveRequested = [&](const PlayerGameData& record) { saved.push_back(record.gold); };
    data().onRecordArrived = [&] { ++lobbies; };

    data().addMoney(30);
    data().minusMoney(10);
    // The sum would pass the largest int, so the gold has to stop there instead of wrapping to a
    // negative number.
    data().addMoney(std::numeric_limits<int>::max());
    EXPECT_THAT(saved, ElementsAre(30, 20, std::numeric_limits<int>::max()));

    // An answer counts only while value3 is 0, so the golds 6 and 7 are ignored. An accepted
    // answer to a save changes the record but does not call onRecordArrived.
    data().processSaveDataResult({.text2 = "mny=5;eg=4;"});
    data().processSaveDataResult({.value3 = 1, .text2 = "mny=6;"});
    data().processGetDataResult({.value3 = 1, .text2 = "mny=7;"});
    EXPECT_EQ(data().playerRecord.gold, 5);
    EXPECT_EQ(lobbies, 0);

    data().processGetDataResult({.text2 = "mny=8;"});
    EXPECT_EQ(data().playerRecord.gold, 8);
    // The last answer names no eg, so the level from the earlier one stays.
    EXPECT_EQ(data().playerRecord.gunLevel, 4);
    EXPECT_EQ(lobbies, 1);
}

} // namespace
