/*
 * Checks the map of passes and treasure boxes, the briefing of a pass and the switch between
 * normal and hard difficulty. Each test writes a progress text, in which a digit holds the stars
 * of a pass, opens the map and steers by keys. What the arrows can reach then tells which places
 * are open. The saved copy of the record shows what the game kept.
 */
#include "scenes/menus/MenuTest.h"

using namespace support;

namespace {

class LevelSelect : public MenuTest {
protected:
    void openMap(const std::string& progress)
    {
        // The digits go in first, because setProgress rewrites the whole text and would erase the
        // mark set below. That mark keeps the guide to the hard difficulty from covering the map.
        // An empty progress leaves it unset, as for a new player.
        setProgress(progress);
        if (!progress.empty())
            record.progressText[GameData::kHardGuideSeen] = '1';
        open(kMap);
    }

    /// "1 2 3 4 B1 5": what the arrows reach, in the order of the road.
    static std::string openPlaces()
    {
        const auto reached = controlsWithinReach();
        std::string places;
        for (const std::string place : {"1", "2", "3", "4", "B1", "5", "6", "7", "8", "9", "B2", "10", "11", "12", "13",
                                        "14", "B3", "15", "16"}) {
            // B1 is looked up as /Box_1 and 5 as /Pass_5.
            if (reached.contains(place[0] == 'B' ? "/Box_" + place.substr(1) : "/Pass_" + place))
                places += (places.empty() ? "" : " ") + place;
        }
        return places;
    }

    const std::string allWon = std::string(32, '3');
};

TEST_F(LevelSelect, StarsOpenTheRoadAndTheFocusStartsAtItsEnd)
{
    // One star is enough to open the next place. Four wins open box 1 and pass 5 together, nine
    // open box 2 and pass 10, and fourteen open box 3 with both 15 and 16, where the focus takes
    // 15.
    const struct {
        const char* progress;
        const char* places;
        const char* focus;
    } cases[] = {
        {"", "1", "Pass_1"},
        {"31", "1 2 3", "Pass_3"},
        {"3121", "1 2 3 4 B1 5", "Pass_5"},
        {"31212", "1 2 3 4 B1 5 6", "Pass_6"},
        {"312121111", "1 2 3 4 B1 5 6 7 8 9 B2 10", "Pass_10"},
        {"31212111111111", "1 2 3 4 B1 5 6 7 8 9 B2 10 11 12 13 14 B3 15 16", "Pass_15"},
        {"10100", "1 2 3", "Pass_3"}, // a gap: the pass after the one that is won stays closed
    };
    for (const auto& [progress, places, focus] : cases) {
        SCOPED_TRACE(progress);
        openMap(progress);
        EXPECT_TRUE(hasFocus(focus));
        shot(std::string("map_") + focus);
        EXPECT_EQ(openPlaces(), places);
        press(kBack);
        EXPECT_FALSE(shown("Pass_1"));
    }
}

TEST_F(LevelSelect, TheArrowsFollowTheRoadAndCrossBetweenItsRows)
{
    openMap(allWon);
    shot("map_all");
    steerTo("Pass_1");
    // Each step starts from the place the last one reached, so the order matters and a miss ends
    // the test. The middle row runs leftwards, which is why Right leads on from 1 and 11 but Left
    // from 6.
    const std::pair<vela2d::KeyCode, const char*> road[] = {
        {kRight, "Pass_2"}, {kRight, "Pass_3"},  {kRight, "Pass_4"},  {kRight, "Box_1"},   {kRight, "Pass_5"},
        {kUp, "Pass_6"},    {kLeft, "Pass_7"},   {kLeft, "Pass_8"},   {kLeft, "Pass_9"},   {kLeft, "Box_2"},
        {kLeft, "Pass_10"}, {kUp, "Pass_11"},    {kRight, "Pass_12"}, {kRight, "Pass_13"}, {kRight, "Pass_14"},
        {kRight, "Box_3"},  {kRight, "Pass_15"}, {kRight, "Pass_16"}, {kDown, "Pass_6"},   {kLeft, "Pass_7"},
        {kDown, "Box_1"}};
    for (const auto& [key, place] : road) {
        press(key);
        ASSERT_TRUE(hasFocus(place)) << place;
    }
}

TEST_F(LevelSelect, TheHardDifficultyComesWithTheFirstBossAndIsIntroducedOnce)
{
    // Four wins stop short of pass 5, so Menu must change nothing. setProgress is used without
    // openMap to leave the guide unseen.
    setProgress("3333");
    open(kMap);
    press(kMenu);
    EXPECT_TRUE(game.isNormalMode);
    EXPECT_FALSE(shown("pass_btnMenu") || shown("Text_Normal"));
    press(kBack);

    // Five wins and eleven unplayed passes fill the 16 normal digits. The last digit gives hard
    // pass 1 two stars, so hard pass 2 is open and gets the focus once the guide is closed.
    setProgress("33331"
                "00000000000"
                "2");
    open(kMap);
    shot("map_guide");
    // The guide must outlast these keys; only the Menu key that it teaches closes it and saves the
    // mark.
    press({kBack, kEnter, kLeft});
    ASSERT_TRUE(hasFocus("passGuide_btn"));
    press(kMenu);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->progressText[GameData::kHardGuideSeen], '1');
    EXPECT_TRUE(hasFocus("Pass_2"));

    press(kBack);
    open(kMap);
    shot("map_hard");
    EXPECT_TRUE(shown("HardModel") && shown("Text_Hard") && !shown("NormalModel") && !shown("passGuide_btn"));
    EXPECT_EQ(openPlaces(), "1 2");
    EXPECT_TRUE(shown("Pass_1")->findDescendant("xing_2")->isShown());
    EXPECT_FALSE(shown("Pass_1")->findDescendant("xing_3")->isShown());

    press(kMenu);
    EXPECT_TRUE(game.isNormalMode);
    EXPECT_EQ(openPlaces(), "1 2 3 4 B1 5 6");
}

TEST_F(LevelSelect, TheBriefingTellsOfThePassInTheChosenDifficulty)
{
    // The table counts from zero, so entry 1 describes pass 2.
    game.passIntroduceHard[1] = {
        .goldAward = 77, .enemyLv = 9, .enemyBodys = "12,34", .task = "甲", .condition = "乙", .jieShaoTitle = "丙"};
    // The second hard digit is 2, hence the two stars expected below, while the normal digit for
    // the same pass is 3.
    openMap("33333"
            "00000000000"
            "32");
    press(kMenu);
    open("Pass_2");

    EXPECT_EQ(game.currentPass, 2);
    EXPECT_EQ(textOf("Text_PassIntroducePassNum") + textOf("Text_Task") + textOf("Text_Condition") +
                  textOf("Text_JieShaoTitle"),
              "2甲乙丙");
    EXPECT_EQ(textIn("GoldAward", "num"), "77");
    EXPECT_TRUE(shown("level_star2") && !shown("level_star3") && shown("emeng") && !shown("putong"));

    // Tiles are told from the node's other children by their jingying part. They stand 110 apart
    // and wrap after three, so the fourth returns to x 250 and drops from y 280 to 190. The third
    // is an elite, drawn at 1.1.
    std::vector<std::tuple<float, float, float, bool>> grid;
    for (const auto& child : shown("passIntroduceNode")->getChildren()) {
        if (const auto* elite = child->findDescendant("jingying")) {
            grid.emplace_back(child->getPositionX(), child->getPositionY(), child->getScaleX(), elite->isShown());
            EXPECT_EQ(*child->findDescendant("num")->displayedText(), "Lv.9");
        }
    }
    EXPECT_EQ(grid, (decltype(grid){
                        {250, 280, 1, false}, {360, 280, 1, false}, {470, 280, 1.1f, true}, {250, 190, 1, false}}));
}

TEST_F(LevelSelect, EveryWayOutOfTheBriefingReturnsToItsPass)
{
    openMap(allWon);
    open("Pass_1");
    shot("briefing_first");
    EXPECT_TRUE(hasFocus("btnStart"));
    expectAllWithinReach(3);
    // Menu has no effect inside the briefing; on the map, the same key below does switch the
    // difficulty.
    press({kMenu, kBack});
    EXPECT_TRUE(game.isNormalMode);
    EXPECT_TRUE(hasFocus("Pass_1"));

    press(kMenu);
    open("Pass_16");
    shot("briefing_last");
    choose("btnBack");
    EXPECT_TRUE(hasFocus("Pass_16"));

    open("Pass_7");
    open("btnUp");
    EXPECT_TRUE(hasFocus("up_btnChongWu"));
    // One Back from the upgrade screen leads to the map, not to the briefing it was opened from.
    press(kBack);
    EXPECT_TRUE(hasFocus("Pass_7"));
    EXPECT_FALSE(shown("passIntroduceNode"));
}

TEST_F(LevelSelect, ANewPlayerSkipsTheBriefing)
{
    openMap("");
    press(kEnter);
    EXPECT_TRUE(shown("ZhanDou_TextGold"));
    EXPECT_FALSE(shown("Pass_1"));
}

TEST_F(LevelSelect, ATreasureBoxMustBeTakenAndIsTakenOnce)
{
    openMap("3333");
    choose("Box_1");
    // None of these keys may hurry the opening. After 1.1 seconds there is still no button and no
    // save, and Back does not dismiss the opened box either.
    press({kEnter, kBack, kMenu});
    runSeconds(1.1f);
    shot("box_opening");
    EXPECT_FALSE(shown("CowryBox_btnOK") || saved);
    runSeconds(1.2f);
    press(kBack);
    shot("box_open");
    EXPECT_EQ(textOf("name_1") + textOf("name_2"), "机枪+1甲壳+1");

    ASSERT_TRUE(hasFocus("CowryBox_btnOK"));
    press(kEnter);
    ASSERT_TRUE(saved);
    // Index 32 follows the 16 normal and 16 hard star digits and marks the first box as opened.
    EXPECT_EQ(std::tuple(saved->gunLevel, saved->armorLevel, saved->progressText[32]), std::tuple(2, 1, '1'));
    EXPECT_TRUE(hasFocus("Pass_5"));
    EXPECT_FALSE(shown("bxdh"));
    EXPECT_EQ(openPlaces(), "1 2 3 4 5");

    press(kBack);
    open(kMap);
    shot("map_box_opened");
    EXPECT_EQ(openPlaces(), "1 2 3 4 5");
}

TEST_F(LevelSelect, HardBoxesGiveTwoLevelsButNoneBeyondTheCap)
{
    // Armor goes from 3 to 5. The grenade gets 2 from each box but stops at 30, as 27, 29, 30. The
    // rocket already stands above the cap and keeps its 31 rather than being lowered, although the
    // box still announces +2.
    record.armorLevel = 3;
    record.grenadeLevel = 27;
    record.rocketLevel = 31;
    openMap(allWon);
    press(kMenu);
    for (const auto& [box, awards] : {std::pair("Box_2", "甲壳+2手雷+2"), std::pair("Box_3", "手雷+2火箭+2")}) {
        choose(box);
        runSeconds(2.1f);
        EXPECT_EQ(textOf("name_1") + textOf("name_2"), awards);
        press(kEnter);
    }
    EXPECT_EQ(std::tuple(record.armorLevel, record.grenadeLevel, record.rocketLevel), std::tuple(5, 30, 31));
    // Three normal marks come before three hard ones; only hard boxes 2 and 3 were opened.
    EXPECT_EQ(record.progressText.substr(GameData::kNormalBoxesOpened, 6), "000011");
}

} // namespace
