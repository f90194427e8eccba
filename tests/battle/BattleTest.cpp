// The battle as the player commands it: keys, waves, popups, and each way to win and to lose.

#include "battle/Arena.h"

#include "battle/parts/WormBody.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "tv/TvControl.h"

#include <fmt/format.h>

#include <limits>

namespace {

using namespace support;

// Counts the times a battle is left and puts an empty scene in its place, so that no lobby has to
// be loaded.
class BattleTest : public Arena {
protected:
    BattleTest()
    {
        CellSceneGame::onLeave = [this] {
            ++lobbies;
            runEmptyScene();
        };
    }

    static bool showsVictory() { return shown("win_btnNext"); }
    static bool showsDefeat() { return shown("lose_btnMenu"); }
    /// Enter on the button of that name.
    static void choose(std::string_view button)
    {
        // Checked first, because the next line moves the focus to the node; the failure names the
        // button.
        ASSERT_TRUE(shown(button)) << button;
        Tv::TvControl::getInstance()->MoveFocusTo(shown(button));
        press(kEnter);
    }

    int lobbies = 0;
};

TEST_F(BattleTest, SquadsAreBuiltPaidForSentAndRepeated)
{
    open();
    // The keys go to the battle's own placeholder, and the pointer that shows the focus stays off the screen.
    const Tv::TvControl& focus = *Tv::TvControl::getInstance();
    ASSERT_TRUE(focus.getFocus());
    EXPECT_EQ(focus.getFocus()->getName(), "btnZhanWei");
    const vela2d::Size screen = vela2d::Director::getInstance()->getVisibleSize();
    const vela2d::ImageView* pointer = focus.getCurrentBoarder();
    EXPECT_TRUE(!pointer || !pointer->isVisible() ||
                !pointer->worldBounds().intersects({0, 0, screen.width, screen.height}));
    press(kEnter);
    EXPECT_FALSE(battle().pendingSquad) << "there is nothing to repeat yet";

    // Two rockets at 90 make 180; a gun at 50 would bring the squad to 230.
    press({kRight, kRight, kUp}); // a third part would cost more than the 200 leaves that fit in the store
    EXPECT_EQ(textOf("TextNeed"), "180");
    // The battle starts with 100 leaves, so 180 cannot be paid yet and the squad stays unsent.
    press(kEnter);
    EXPECT_TRUE(shown("ziyuanbuzu"));
    EXPECT_TRUE(battle().playerWormLayer->isEmpty());

    // At 10 leaves a second the store would go from 100 to 210, and stops at its limit of 200.
    runSeconds(11);
    EXPECT_EQ(textOf("TextLeaf"), "200/200");
    press(kEnter);
    // 200 less the 180 just paid; the tolerance allows for leaves that grow back during the key
    // press.
    EXPECT_NEAR(battle().leaves, 20, 1);
    EXPECT_EQ(textOf("TextNeed"), "0");
    EXPECT_EQ(battle().playerWormLayer->worms().size(), 1u);

    // With no squad in preparation, Enter builds the last one again, at the same price.
    press(kEnter);
    EXPECT_EQ(textOf("TextNeed"), "180");
    const Worm& rebuilt = *battle().pendingSquad;
    EXPECT_LT(rebuilt.getOpacity(), 30) << "the rebuilt squad fades in";
    runSeconds(8);
    // The map moves against the leading squad, which keeps that squad at 480 on the screen.
    EXPECT_FLOAT_EQ(battle().mapLayer->getPositionX(), 480 - battle().playerWormLayer->worms()[0]->getPositionX());
    // About half faded in after eight seconds, and fully visible by thirteen.
    EXPECT_GT(rebuilt.getOpacity(), 120);
    EXPECT_LT(rebuilt.getOpacity(), 200);
    runSeconds(5);
    EXPECT_EQ(rebuilt.getOpacity(), 255);
}

TEST_F(BattleTest, AMissingPartIsBoughtInPlaceOrNot)
{
    // Armour and grenade are not owned, so their keys open an offer and pause the battle, while
    // the rocket can be used at once.
    open("mny=250;ea=0;egd=0");
    press(kLeft);
    EXPECT_TRUE(shown("gamebuy_200") && battle().paused);
    // Back declines the grenade, then Down and Enter buy the armour for 100. The one lock that
    // remains is the grenade's.
    press({kBack, kDown, kEnter});
    EXPECT_EQ(store().playerRecord.armorLevel, 1);
    EXPECT_EQ(textOf("ZhanDou_TextGold"), "150");
    EXPECT_EQ(countShown("lock"), 1);

    // The grenade costs 200 and there are 150 left. Cancelling the message returns to the offer,
    // which still holds the battle.
    press({kLeft, kEnter}); // too dear
    choose("KW_MESSAGE_BOX_CANCEL");
    EXPECT_TRUE(shown("gamebuy_200") && battle().paused);
    press({kBack, kDown});
    EXPECT_EQ(store().playerRecord.gold, 150);
    EXPECT_EQ(store().playerRecord.grenadeLevel, 0);
    // Now that it is owned, the armour goes straight into the squad for its 30 leaves.
    EXPECT_EQ(textOf("TextNeed"), "30");
}

TEST_F(BattleTest, AMissingPartFromADamagedRecordIsBoughtWhole)
{
    // Two levels below the range and the highest that an int can hold.
    for (const int damaged : {-1, -1000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(damaged);
        open(fmt::format("mny=1000;ea={0};egd={0};er={0}", damaged));
        // Pairs each key with the level it depends on, so that one loop checks the three parts.
        for (const auto& [key, level] : {std::pair(kDown, &PlayerGameData::armorLevel),
                                         {kLeft, &PlayerGameData::grenadeLevel},
                                         {kRight, &PlayerGameData::rocketLevel}}) {
            const PlayerGameData before = store().playerRecord;
            press(key);
            if (battle().paused)
                press(kEnter); // buys it

            // Below the range the part is not owned and is offered; above it, it is owned.
            const PlayerGameData& after = store().playerRecord;
            EXPECT_EQ(after.gold < before.gold, damaged < 0);
            // A purchase has to set the level, not add to it: one more than -1000 would be -999,
            // paid for and still not owned. At the top of the range nothing is sold, so nothing
            // may change.
            if (after.gold < before.gold)
                EXPECT_EQ(after.*level, 1) << "the player owns what was paid for";
            else
                EXPECT_EQ(after, before);
        }
    }
}

TEST_F(BattleTest, TheEnemyWaitsSavesUpAndDrawsFromTheGroupOfTheHour)
{
    // Overrides the base row of 100, so the enemy has to save before it can send anything.
    writeParameters(R"(<constantLeafInitialValue Value="0"/>)");
    // The middle group has a time but no squads. Its turn is a gap in which the enemy sends
    // nothing and saves for the dearer squad of the last group.
    writePass(R"(PassModel="1" Wait="2")", R"(<Easy Time="0"><s Body="7"/></Easy><Normal Time="4"/>
                                              <Hard Time="7"><s Body="7777" Super="1"/></Hard>)");
    open();
    const auto sent = [] { return battle().enemyWormLayer->worms(); };
    // Two seconds of waiting and the saving after them are not over yet.
    runSeconds(2.8f);
    EXPECT_EQ(sent().size(), 0u);
    runSeconds(5);
    EXPECT_EQ(sent().size(), 3u) << "one a second, until the empty group's turn";
    runSeconds(1.5f);
    EXPECT_EQ(std::ranges::count_if(sent(), &Worm::isSuper), 1);

    // The same choice with times that fit a clock running down. A limit still belongs to the group
    // below it, so 90 is Normal and 60 is Easy; under the lowest limit, 30, it is Hard again.
    const PassData countdown{.groupTimes = {30, 60, 90}};
    for (const auto& [second, group] : {std::pair{91, PassData::Hard},
                                        {90, PassData::Normal},
                                        {60, PassData::Easy},
                                        {30, PassData::Easy},
                                        {29, PassData::Hard}})
        EXPECT_EQ(countdown.groupAt(second), group) << second;
}

TEST_F(BattleTest, ASiegeIsWonOnceAndPaysByThePassAndKeepsTheBestStars)
{
    writePass(R"(PassModel="1" Star3Time="3" Star2Time="6")");
    store().isNormalMode = false;
    // Time waited, stars earned and best stars so far. The limits are 3 and 6 seconds, and 3.5
    // still earns three stars. The last round earns two, but the record has to stay at three.
    for (const auto& [wait, stars, best] : {std::tuple{7.5f, 1, 1}, {3.5f, 3, 3}, {4.5f, 2, 3}}) {
        open("mny=5", GameData::VazoDo, 7);
        // Leaves just the sounds of this round to be counted for the stars.
        sounds.clear();
        runSeconds(wait);
        // The base has 1000 life, so this takes it to 0 and one more point brings it down.
        battle().enemyBase->beAttacked(1000);
        EXPECT_FALSE(battle().paused) << "a base stands at exactly 0";
        battle().enemyBase->beAttacked(1);
        // A hit on the fallen base must not win a second time.
        battle().enemyBase->beAttacked(1);
        // Neither resuming nor the back key may bring the finished battle back or open the pause
        // menu over it.
        battle().resume();
        press(kBack);
        EXPECT_TRUE(battle().paused && !shown("PauseNode"));

        ASSERT_TRUE(runUntil(showsVictory, 4));
        EXPECT_EQ(textOf("gameWin_goldText"), "5+14");
        // A defeat reported after the victory has to be ignored: the gold still counts up to 5 +
        // 14 = 19 and one result is shown.
        battle().gameEnd(false);
        runSeconds(3);
        EXPECT_EQ(textOf("gameWin_goldText"), "19");
        EXPECT_EQ(countShown("win_btnNext") + countShown("lose_btnMenu"), 1);
        EXPECT_EQ(timesHeard("Eff_GetStar"), stars);
        // Out of normal mode the stars of pass 7 stand at position 16 + 6 = 22.
        EXPECT_EQ(store().playerRecord.progressText.at(16 + 6), '0' + best);
    }
    press(kEnter);
    EXPECT_TRUE(store().openPassSelectOnReturn);
    EXPECT_EQ(lobbies, 1);
}

TEST_F(BattleTest, ASiegeOrDefenceIsLostWithTheBase)
{
    for (const char* model : {R"(PassModel="1")", R"(PassModel="3" PassTime="60")"}) {
        writePass(model, R"(<Easy><s Body="55555"/></Easy><Hard><s Body="55555"/></Hard>)");
        open("mny=5");
        battle().playerBase->hp = 999;
        // The limit of 50 seconds lies below the defence's 60, so the fallen base decides and not
        // the clock.
        ASSERT_TRUE(runUntil(showsDefeat, 50));
        EXPECT_EQ(store().playerRecord.gold, 5);
        EXPECT_EQ(store().starsOf(2), 0);
        press(kEnter);
        // Clears the flag as it reads it, so that the second round has to set it again.
        EXPECT_TRUE(std::exchange(store().openUpgradeOnReturn, false));
    }
}

TEST_F(BattleTest, ADefenceIsWonByTheClockWithTheStarsOfItsWorstMoment)
{
    writeParameters(R"(<constantLifeRecoverHp Value="100"/>)");
    writePass(R"(PassModel="3" PassTime="22")");
    open();
    EXPECT_EQ(textOf("TextClock"), "00:22");
    // Far more than the base's life. In a defence a shield protects the enemy base, so this wins
    // nothing.
    battle().enemyBase->beAttacked(5000);
    EXPECT_TRUE(shown("jiDiHuDun"));
    battle().playerBase->beAttacked(100);
    EXPECT_EQ(battle().stars, 3);
    // After 100 points 900 are left, which still gives three stars; 301 more leave 599, and that
    // moment sets the final single star although the base mends to 1000 by the end.
    battle().playerBase->beAttacked(301);

    // Half a second before the 22 are up, and then half a second after.
    runSeconds(21.5f);
    EXPECT_FALSE(showsVictory());
    runSeconds(1);
    EXPECT_TRUE(shown("gameWin_bloodBack"));
    EXPECT_EQ(battle().playerBase->hp, 1000);
    EXPECT_EQ(store().starsOf(2), 1);
    EXPECT_EQ(timesHeard("Clock"), 2);
}

TEST_F(BattleTest, ABreakoutOffersMoreLeavesWhenTheyRunOutAndIsWonAtTheFinish)
{
    writePass(R"(PassModel="2" Yezi="99")", R"(<Easy><s Body="555" X="600" Y="200"/></Easy>)");
    for (const bool paysToGoOn : {false, true}) {
        open("mny=100");
        // Weakens the one squad that stands in the way.
        battle().enemyWormLayer->worms().at(0)->hp = 100;
        // The first gun takes 50 of the 99 leaves. A second would make 100, one more than there
        // are, so a squad with one gun goes out and 49 are left.
        press({kUp, kUp, kEnter});
        EXPECT_EQ(textOf("TextLeaf"), "49/99") << "the second gun was refused";
        ASSERT_TRUE(runUntil([] { return shown("resurgenceHit_btnResurgence"); }));
        // Enter accepts the offer and Back declines it, which loses the battle at once.
        press(paysToGoOn ? kEnter : kBack);
        EXPECT_EQ(showsDefeat(), !paysToGoOn);
    }
    // The purchase adds 1000 to the 49 left, well past the limit of 200 in the base table.
    EXPECT_EQ(battle().leaves, 1049);
    EXPECT_EQ(ScriptedPlayer().play(60).stars, 3);
    EXPECT_EQ(store().playerRecord.gold, 4);
}

TEST_F(BattleTest, ThePauseMenuHoldsEverythingAndLeavingLeavesNothingBehind)
{
    open();
    const auto squad = ours("34", 750);
    const auto enemy = theirs("734", 1000);
    // Long enough for shots to be fired, too short for them to land, so the pause has something to
    // hold.
    runSeconds(0.5f);
    press(kBack);
    const int leaves = battle().leaves;
    runSeconds(5);
    EXPECT_EQ(battle().leaves, leaves);
    EXPECT_EQ(lost(enemy), 0) << "the shots hang in the air";

    choose("pause_btnRenWu");
    EXPECT_TRUE(shown("gongchengModel"));
    // The first Enter closes the description of the task, the second goes on with the battle.
    press({kEnter, kEnter});
    EXPECT_FALSE(battle().paused);

    press(kBack);
    choose("pause_btnRestart");
    // The references are empty because the restart destroyed both squads with the old battle.
    EXPECT_FALSE(squad || enemy);
    ASSERT_TRUE(ScriptedPlayer().playUntil([] { return battle().takesOrders; }));
    press(kBack);
    choose("pause_btnMenu");
    // Gives anything the battle left running time to show up, such as a second departure.
    runSeconds(5);
    EXPECT_EQ(CellSceneGame::current(), nullptr);
    EXPECT_EQ(lobbies, 1);
}

TEST_F(BattleTest, TheFirstFullBarOpensOneGuideAndTamsuHealsAndShields)
{
    open("hd=2", GameData::Tamsu);
    const auto squad = ours("1", 500);
    squad->hp = 10;
    // One short of a full bar, so the key does nothing.
    battle().heroPower = 9999;
    press(kMenu);
    EXPECT_FALSE(battle().paused);

    // The gun's BirthPower of 100 fills the bar, and the second squad arrives when it is full
    // already; still one guide opens.
    ours("1", 300);
    ours("1", 300);
    EXPECT_EQ(countShown("guide_castSkill"), 1);
    // Enter closes the guide, then the menu key casts the skill. The battle stands still until it
    // has taken effect.
    press({kEnter, kMenu});
    EXPECT_EQ(store().playerRecord.progressText.at(GameData::kHeroSkillGuideSeen), '1');
    EXPECT_EQ(textOf("TextValue1"), "32%");
    EXPECT_TRUE(battle().paused);
    ASSERT_TRUE(runUntil([&] { return squad->isInvincible; }));
    // 32% of 222 is 71.04, which takes the squad from 10 to 81.04.
    EXPECT_FLOAT_EQ(squad->hp, 10 + 222 * 0.32f);
    EXPECT_FALSE(shown("JiaXue") || battle().paused);
    runSeconds(4.1f);
    EXPECT_FALSE(squad->isInvincible);
}

TEST_F(BattleTest, ZhuZhuXiasClawLandsOnASquadThatStopsMeanwhile)
{
    open("hz=5", GameData::ZhuZhuXia);
    const auto enemy = theirs("27", 1000);
    // Lets it walk, so that the claw is aimed at a moving target.
    enemy->isGuard = false;
    battle().heroPower = 10'000;
    press(kBack);
    choose("pause_btnCastSkill");
    ASSERT_TRUE(runUntil([] { return shown("ZhuaZi"); }));
    // Put 12 in front of the enemy while the claw is on its way, to stop it short of where it was
    // heading.
    ours("2", enemy->getPositionX() - 12);
    runSeconds(1);
    EXPECT_FALSE(enemy->isWalking);
    // The claw has to hit once, wherever the squad came to a halt.
    EXPECT_EQ(lost(enemy), 200);
    EXPECT_EQ(battle().heroPower, 0);
}

TEST_F(BattleTest, DaShengsFrenzyQuickensEveryWeaponAtAnyLevel)
{
    open("hs=50;eg=5", GameData::DaSheng);
    // Marks the guide as seen, so that it does not open and take the key.
    store().passProgress[GameData::kHeroSkillGuideSeen] = 1;
    const auto squad = ours("13", 500);
    battle().heroPower = 10'000;
    press(kMenu);
    ASSERT_TRUE(runUntil([&] { return squad->isShiXue; }));
    const auto enemy = theirs("7", 1000);
    runSeconds(0.95f);
    // Ten double shots of 14 each make 280 in just under a second.
    EXPECT_EQ(lost(enemy), 10 * 2 * 14) << "ten double shots a second";
    EXPECT_GT(timesHeard("Eff_Grenade"), 5);
    runSeconds(14);
    // The frenzy has worn off and the interval is back at its value from the table.
    EXPECT_EQ(squad->bodies[1]->attackInterval, 1);
}

TEST_F(BattleTest, EmptyTablesGiveADullBattleButNoCrash)
{
    // Replaces the tables from the constructor, before anything has read them.
    for (const char* table : {"BodyParts.xml", "MyBodyParts.xml", "Parameters.xml", "Hints.xml", "PassData.xml"})
        config.write(table, "<t/>");
    // Set before the stage starts, so that loading is covered as well as the battle.
    const TrapsDivisionByZero traps;
    // Started directly, because open would write a pass of its own over the empty table.
    Stage{5}.start();
    ASSERT_TRUE(ScriptedPlayer().playUntil([] { return battle().takesOrders; }));
    press({kUp, kEnter, kUp, kEnter});
    runSeconds(6);
    EXPECT_EQ(textOf("TextLeaf"), "0/0");
}

// Not an Arena, so the lesson runs on the game's own tables.
class Tutorial : public GameTest {};

TEST_F(Tutorial, TakesOnlyTheKeysThatItShowsAndLeadsToAFirstWin)
{
    GameData& data = *GameData::getInstance();
    data.getPassData();
    Stage{1}.start();
    const CellSceneGame& battle = *CellSceneGame::current();
    for (int step = 1; step <= 11; ++step) {
        const std::string picture = "guide_" + std::to_string(step);
        ASSERT_TRUE(runUntil([&] { return shown(picture); })) << picture;
        // Steps 5 and 9 ask for a gun with Up; the others go on with Enter.
        const bool addsGuns = step == 5 || step == 9;
        // Tries each key that the step does not ask for. The picture must still be there
        // afterwards.
        press({addsGuns ? kEnter : kUp, kDown, kLeft, kRight, kMenu, kBack});
        // Step 9 wants two guns, and its picture has to stay until the second.
        for (int presses = step == 9 ? 2 : 1; presses > 0; --presses) {
            ASSERT_TRUE(shown(picture));
            press(addsGuns ? kUp : kEnter);
        }
        // Step 7 alone keeps its picture after the right key; the next round of the loop waits for
        // the one that follows.
        EXPECT_EQ(shown(picture) != nullptr, step == 7) << picture;
        EXPECT_GE(battle.leaves, 0);
        EXPECT_LE(battle.leaves, CellSceneGame::leafCap()) << "the store holds no more than that";
    }
    // Going through the steps is not enough: the flag stays set until the battle is won.
    EXPECT_TRUE(data.newPlayerGuide);
    EXPECT_EQ(ScriptedPlayer().play().stars, 3);
    EXPECT_FALSE(data.newPlayerGuide);
}

} // namespace
