/*
 * Checks what the upgrade screen shows and sells across its three tabs: heroes, equipment and
 * base. A table of items drives the broad tests, so one loop covers prices, growth texts, caps and
 * damaged levels for every card. Purchases are judged by comparing whole records, which also
 * catches changes to fields that should stay put. The remaining tests follow unlocks, first
 * purchases and the buying and choosing of a hero.
 */
#include "scenes/menus/MenuTest.h"

#include <limits>

using namespace support;

namespace {

class UpgradeScreen : public MenuTest {
protected:
    /// "now>next" of each line that the card shows.
    static std::string growthOn(const std::string& card)
    {
        std::string lines;
        for (const std::string line : {"1", "2", "3"}) {
            // A line whose current value is hidden is left out. A hidden next value stays visible
            // in the result, as in "10%>(not shown)" for a bonus that does not grow at the next
            // level.
            if (const auto now = textIn(card, "Text_NowValue" + line); now != "(not shown)")
                lines += (lines.empty() ? "" : " ") + now + ">" + textIn(card, "Text_NextValue" + line);
        }
        return lines;
    }
};

// Ties a card to the tab it is on and to the record field it raises. The member pointer lets the
// same loop read and write the level of any item; the price and growth are those expected at level
// 9.
struct Item {
    const char* tab;
    std::string card;
    int PlayerGameData::*level;
    int cap;
    int priceAtNine;
    const char* growthAtNine;
};
const Item kItems[] = {
    {"up_btnChongWu", "Tamsu", &PlayerGameData::tamsuLevel, 50, 96, "36%>38% 10%>(not shown)"},
    {"up_btnChongWu", "ZhuZhuXia", &PlayerGameData::zhuZhuXiaLevel, 50, 116, "36%>38% 10%>(not shown)"},
    {"up_btnChongWu", "DaSheng", &PlayerGameData::daShengLevel, 50, 136, "36%>38% 10%>(not shown)"},
    {"up_btnZhuangBei", "JiQiang", &PlayerGameData::gunLevel, 30, 100, "14>15 57>60 1>2"},
    {"up_btnZhuangBei", "JiaKe", &PlayerGameData::armorLevel, 30, 100, "72>76 18>19"},
    {"up_btnZhuangBei", "ShouLei", &PlayerGameData::grenadeLevel, 30, 100, "23>24 45>47 1>1"},
    {"up_btnZhuangBei", "HuoJian", &PlayerGameData::rocketLevel, 30, 100, "42>43 27>28 5>5"},
    {"up_btnJiDi", "WuQi", &PlayerGameData::baseWeaponLevel, 10, 45, "39>40 29>30 0.25>0.22"},
    {"up_btnJiDi", "ShengMing", &PlayerGameData::baseLifeLevel, 10, 79, "59>60 69.50>70.50"},
    {"up_btnJiDi", "YeZi", &PlayerGameData::baseLeafLevel, 10, 119, "109>110 89>90 99>100"},
    {"up_btnJiDi", "DuiWu", &PlayerGameData::baseTeamLevel, 10, 149, "129>130 -2.25%>-2.50%"},
};

TEST_F(UpgradeScreen, EachCardShowsAndSellsItsOwnItemUpToTheCap)
{
    // Each pair is a start and a step per level. At level 9 the weapon costs 0.5 + 9 * 5 = 45.5,
    // shown as 45, and its attack of 39.9 is shown as 39. The frequency is 4 and becomes an
    // interval of 1 / 4 = 0.25, then 1 / 4.5 = 0.22. The team's reduction is 9 * 0.25, shown as
    // -2.25%.
    game.baseParameters = {.weaponFrequency = {-0.5f, 0.5f},
                           .weaponRange = {20, 1},
                           .weaponAttack = {30.9f, 1},
                           .weaponPrice = {0.5f, 5},
                           .lifeMax = {50, 1},
                           .lifeRecover = {60.5f, 1},
                           .lifePrice = {70, 1},
                           .leafMax = {80, 1},
                           .leafInitial = {90, 1},
                           .leafRecover = {100, 1},
                           .leafPrice = {110, 1},
                           .teamMaxLength = {120, 1},
                           .teamReduce = {0, 0.25f},
                           .teamPrice = {140, 1}};
    // Has to pay for every level bought below, as the gold is not topped up between items.
    record.gold = 100000;
    for (const Item& item : kItems)
        record.*item.level = 9;
    open(kUpgrades);

    for (const Item& item : kItems) {
        SCOPED_TRACE(item.card);
        choose(item.tab);
        // Only moves the focus to the button, so the card can be read at level 9 before Enter
        // buys.
        steerTo(item.card + "/up_btnBuy");
        EXPECT_EQ(textIn(item.card, "Text_Lv"), "9/" + std::to_string(item.cap));
        EXPECT_EQ(textIn(item.card, "Text_Price"), std::to_string(item.priceAtNine));
        EXPECT_EQ(growthOn(item.card), item.growthAtNine);

        // Built before the key press from the present record, with just the level, the gold and
        // the save count moved on.
        PlayerGameData expected = record;
        expected.*item.level = 10;
        expected.gold -= item.priceAtNine;
        ++expected.saveCount;
        press(kEnter);
        EXPECT_EQ(saved, expected);
        EXPECT_EQ(textOf("shengji_TextGold"), std::to_string(expected.gold));

        // Level 10 is already bought, so items with a cap of 10 skip this loop.
        for (int level = 10; level < item.cap; ++level)
            press(kEnter);
        EXPECT_TRUE(shown(item.card)->findDescendant("up_btnmMaxLevel")->isShown());
        for (const int level : {item.cap, item.cap + 1}) {
            // The exchange checks the old level while setting the new one. The first round proves
            // that the presses above ended at the cap, the second that Enter at the cap bought
            // nothing. The second then sets a level past the cap, which must not sell either.
            EXPECT_EQ(std::exchange(record.*item.level, level), item.cap);
            expected = record;
            press(kEnter);
            EXPECT_EQ(record, expected);
        }
    }
}

TEST_F(UpgradeScreen, ALevelFromADamagedRecordIsSoldOnlyWholeAndForGold)
{
    // The last value is one to which 1 cannot be added without overflow.
    for (const int damaged : {-1, -1000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(damaged);
        PlayerGameData sent{.gold = 100000};
        for (const Item& item : kItems)
            sent.*item.level = damaged;
        // The levels go through the text form, so they arrive the way a stored record would and
        // pass whatever readText does to them.
        record.readText(sent.toText());
        open(kUpgrades);

        for (const Item& item : kItems) {
            SCOPED_TRACE(item.card);
            choose(item.tab);
            steerTo(item.card + "/up_btnBuy");
            // Taken after reading, so it holds the level that the game made of the damaged one. A
            // sale must raise that level by exactly one.
            const PlayerGameData before = record;
            press(kEnter);
            if (!hasFocus(item.card + "/up_btnBuy"))
                press(kEnter); // past the item-obtained popup

            // Below its range the item is sold from the bottom of the range; above it, it stands at its cap.
            EXPECT_EQ(record.gold < before.gold, damaged < 0);
            if (record.gold < before.gold) {
                EXPECT_EQ(record.*item.level, before.*item.level + 1);
                EXPECT_GE(record.*item.level, 1) << "the player owns what was paid for";
                EXPECT_LE(record.*item.level, item.cap);
            } else {
                EXPECT_EQ(record, before);
            }
        }
        press(kBack);
    }
}

TEST_F(UpgradeScreen, ALevelThatATablePricesAtNothingOrLessIsNotSold)
{
    // With a start plus a step per level, the weapon costs 0 at any level, the life 0 at level 0
    // and less above it, the leaf -5 and the team -0.5. A negative price would add gold if it were
    // sold, hence the check of the whole record.
    game.baseParameters.weaponPrice = {};
    game.baseParameters.lifePrice = {0, -1};
    game.baseParameters.leafPrice = {-5, 0};
    game.baseParameters.teamPrice = {-0.5f, 0};
    record.gold = 1000;
    open(kUpgrades);
    choose("up_btnJiDi");
    for (const std::string card : {"WuQi", "ShengMing", "YeZi", "DuiWu"}) {
        choose(card + "/up_btnBuy");
        // The focus would be elsewhere if a popup had opened, be it for a purchase or for missing
        // gold.
        EXPECT_TRUE(hasFocus(card + "/up_btnBuy")) << card;
    }
    EXPECT_EQ(record, PlayerGameData{.gold = 1000});
    EXPECT_FALSE(saved);
}

TEST_F(UpgradeScreen, EveryTabIsWithinReachForANewPlayerAndAtTheCaps)
{
    for (const std::string player : {"new", "late", "capped"}) {
        for (const Item& item : kItems) {
            // The comparison counts as 1 for "late", which puts that player one level below each
            // cap.
            if (player != "new")
                record.*item.level = item.cap - (player == "late");
        }
        open(kUpgrades);
        for (const auto& [tab, controls] :
             {std::pair("ChongWu", 10), std::pair("ZhuangBei", 7), std::pair("JiDi", 7)}) {
            open(std::string("up_btn") + tab);
            expectAllWithinReach(controls);
            if (player != "new")
                steerTo("up_btnBuy");
            settle();
            shot("upgrade_" + player + "_" + tab);
        }
        press(kBack);
        EXPECT_FALSE(shown("up_btnJiDi"));
        // The three players are pictured with 0, 99999 and 199998 gold, so the screenshots also
        // show how long numbers fit.
        record.gold += 99999;
    }
}

TEST_F(UpgradeScreen, SkillsAndSecondBonusesUnlockAtTheirLevels)
{
    // Each level is one short of an unlock: 10 for Tamsu, the grenade and the rocket, 5 for the
    // gun and 8 for the armor. A single purchase per card must therefore reveal it.
    record = {.gold = 1000, .tamsuLevel = 9, .gunLevel = 4, .armorLevel = 7, .grenadeLevel = 9, .rocketLevel = 9};
    open(kUpgrades);
    EXPECT_EQ(textIn("Tamsu", "Text_AddValue2Hint"), "10级解锁");
    open("Tamsu/up_btnBuy");
    // The second bonus, fixed at 10% before, now has a next value.
    EXPECT_EQ(growthOn("Tamsu"), "38%>40% 10%>12%");
    EXPECT_EQ(textIn("Tamsu", "Text_Skill1") + " " + textIn("Tamsu", "Text_Skill2"), "40% 8");
    EXPECT_EQ(textIn("Tamsu", "Text_AddValue2Hint"), "(not shown)");
    press(kRight);
    EXPECT_FALSE(shown("Image_TextBox")) << "the next hero is not owned";

    choose("up_btnZhuangBei");
    for (const std::string card : {"JiQiang", "JiaKe", "ShouLei", "HuoJian"}) {
        EXPECT_EQ(textIn(card, "Text_Skill"), "(not shown)") << card;
        choose(card + "/up_btnBuy");
        EXPECT_NE(textIn(card, "Text_Skill"), "(not shown)") << card;
        EXPECT_EQ(textIn(card, "Text_SkillLock"), "(not shown)") << card;
    }

    choose("up_btnJiDi");
    EXPECT_EQ(textIn("DuiWu", "Text_NowValue2"), "-0.00%");
}

TEST_F(UpgradeScreen, AFirstLevelIsCelebratedAndTooLittleGoldLeadsToTheStore)
{
    // One short of the first armor level, which costs 100.
    record.gold = 99;
    open(kUpgrades);
    choose("up_btnZhuangBei");
    choose("JiaKe/up_btnBuy");
    expectDetourToStore("JiaKe/up_btnBuy");

    // Changed while the focus is still on the button, so the next Enter buys without reopening the
    // screen.
    record.gold = 100;
    EXPECT_EQ(textIn("JiaKe", "Text_GouMai"), "购买");
    press(kEnter);
    EXPECT_TRUE(shown("huode_jiake"));
    EXPECT_EQ(saved, (PlayerGameData{.armorLevel = 1, .saveCount = 1}));
    press(kEnter);
    EXPECT_TRUE(hasFocus("JiaKe/up_btnBuy"));
    EXPECT_EQ(textIn("JiaKe", "Text_ShengJi"), "升级");
    EXPECT_EQ(textIn("JiaKe", "Text_GouMai"), "(not shown)");
}

TEST_F(UpgradeScreen, AHeroIsBoughtWithoutBeingChosen)
{
    record.gold = 499;
    open(kUpgrades);
    open("btnHero_3");
    shot("buy_hero");
    // The buttons count from 1 and the pictures from 0, so btnHero_3 goes with hero2 and yixuan2.
    EXPECT_TRUE(shown("hero2") && !shown("hero1"));
    EXPECT_EQ(textOf("Text_Value"), "500");
    press(kBack);
    EXPECT_TRUE(hasFocus("btnHero_3"));
    // The first Enter opens the offer again, the second accepts it with 499 gold and meets the
    // popup about missing gold.
    press({kEnter, kEnter});
    expectDetourToStore("btnHero_3");

    record.gold = 500;
    press({kEnter, kEnter});
    EXPECT_TRUE(shown("huode_zhuzhuxia"));
    EXPECT_EQ(saved, (PlayerGameData{.zhuZhuXiaLevel = 1, .saveCount = 1}));
    EXPECT_EQ(game.currentHero, GameData::VazoDo);

    // The first Enter closes the popup about the new hero, the second presses his button again,
    // which now chooses him because he is owned.
    press({kEnter, kEnter});
    EXPECT_EQ(game.currentHero, GameData::ZhuZhuXia);
    EXPECT_TRUE(shown("yixuan2") && !shown("yixuan0"));
    choose("btnHero_1");
    EXPECT_EQ(game.currentHero, GameData::VazoDo);
}

} // namespace
