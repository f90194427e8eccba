/*
 * Plays a journey through map, box, upgrades, hero shop and prize wheel, then launches again to
 * check that all of it was kept. The first run seeds the server's record, plays and spends, and
 * waits until the server holds the result. It leaves what it saw as text in a shared folder, which
 * the second run compares with its own screens, so the order of the runs matters.
 */
#include "game/GameData.h"
#include "journeys/Journey.h"
#include "support/Arrows.h"
#include "support/ScriptedPlayer.h"

using namespace support;

namespace {

/// Two runs of the whole game on one device, against one server.
class MenusJourney : public Journey {
protected:
    // Counts the star nodes shown under a pass, 0 to 3. The pass must be on the screen, since the
    // result of the lookup is dereferenced unchecked.
    static int starsOn(const std::string& pass)
    {
        return std::ranges::count_if(std::array{"xing_1", "xing_2", "xing_3"},
                                     [&](const char* star) { return shown(pass)->findDescendant(star)->isShown(); });
    }

    void playAndSpend()
    {
        // Stored before the launch, so that the login finds it. The progress is 3 + 38 = 41
        // characters long, and Pass_4 is the first pass still at 0.
        storeRecord({.gold = 300,
                     .gunLevel = 20,
                     .baseLeafLevel = 5,
                     .baseTeamLevel = 5,
                     .progressText = "333" + std::string(38, '0')});
        ASSERT_NO_FATAL_FAILURE(launchIntoLobby());

        open("DaTingProjectNode_KaiShi");
        EXPECT_EQ(controlsWithinReach().size(), 4u);
        open("Pass_4");
        choose("btnStart");
        const Outcome outcome = ScriptedPlayer().play();
        ASSERT_EQ(outcome.result, Outcome::Won);
        runSeconds(3);
        open("win_btnNext");
        shot("journey_map");
        EXPECT_EQ(starsOn("Pass_4"), outcome.stars);
        EXPECT_TRUE(hasFocus("Pass_5"));

        open("Box_1");
        runSeconds(2);
        choose("CowryBox_btnOK");
        press(kBack);

        open("btnUpGrade");
        open("up_btnJiDi");
        choose("WuQi/up_btnBuy");
        press(kBack);

        // The same button is used twice: first it leads to the purchase, and once the hero is
        // owned it selects him.
        open("btnTouXiang");
        open("Button_UseTamsu");
        open("btn_BuyHero");
        open("huode_btnOK");
        choose("Button_UseTamsu");
        EXPECT_EQ(GameData::getInstance()->currentHero, GameData::Tamsu);

        open("DaTingProjectNode_QianDao");
        EXPECT_TRUE(shown("word_mianfei"));
        choose("btn_choujiang");
        runSeconds(7);
        choose("btn_LingQu");

        // A copy to compare with; the run must not end before the server has stored the same.
        const PlayerGameData record = GameData::getInstance()->playerRecord;
        EXPECT_TRUE(waitUntil([&] { return storedRecord() == record; }));
        notes.write("gold", textOf("ZhuanPan_TextGold"));
        notes.write("stars", std::to_string(outcome.stars));
    }

    void findAllOfItKept()
    {
        ASSERT_NO_FATAL_FAILURE(launchIntoLobby());
        EXPECT_EQ(textOf("Main_TextGold"), notes.read("gold"));
        const PlayerGameData& record = GameData::getInstance()->playerRecord;
        EXPECT_EQ(std::tuple(record.gunLevel, record.armorLevel, record.baseWeaponLevel, record.tamsuLevel),
                  std::tuple(21, 1, 2, 1));

        open("DaTingProjectNode_KaiShi");
        EXPECT_EQ(std::to_string(starsOn("Pass_4")), notes.read("stars"));
        EXPECT_TRUE(hasFocus("Pass_5"));
        EXPECT_FALSE(controlsWithinReach().contains("/Box_1"));
        press(kBack);

        open("DaTingProjectNode_QianDao");
        EXPECT_FALSE(shown("word_mianfei"));
    }

    TempDir notes; ///< What the first run saw.
};

TEST_F(MenusJourney, WhatIsWonAndBoughtIsThereAfterARestart)
{
    // A fatal failure inside a run only leaves that function, so without this check the second run
    // would go looking for notes never written.
    ASSERT_NO_FATAL_FAILURE(runGame([this] { playAndSpend(); }));
    runGame([this] { findAllOfItKept(); });
}

} // namespace
