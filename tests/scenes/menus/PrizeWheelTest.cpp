/*
 * Spins the prize wheel with chosen random draws and checks that the picture under the needle, the
 * gold paid and the saved records agree. The fixture keeps a list of saves, because the tests care
 * how many there are as well as what they hold: a spin is saved once, when it starts, and claiming
 * its prize adds nothing. The later tests cover free spins, which depend on the day the device
 * reports and the day on record.
 */
#include "CellManager/CellMessageBox.h"
#include "engine/core/Random.h"
#include "engine/jni/Method.h"
#include "engine/scene/Sprite.h"
#include "platform/SysFunc.h"
#include "scenes/menus/MenuTest.h"
#include "support/Jvm.h"

using namespace support;
using namespace vela2d;

namespace {

constexpr const char* kDevice = "probes/ClockedDevice";

class PrizeWheel : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // Replaces the handler that MenuTest::SetUp installs, so it has to come after that call.
        game.onSaveRequested = [this](const PlayerGameData& sent) { saved = saves.emplace_back(sent); };
    }

    /// A device that can tell the day, the 9th, which a free spin needs.
    void startClock() const
    {
        startJvm(data.path(), data.path());
        registerSysFunc(kDevice);
    }
    static void stopClock() { jni::Method::findStatic(kDevice, "stopClock", "()V").call(); }
    static void setDay(int day) { jni::Method::findStatic(kDevice, "setTime", "(IIII)V").call(day, 12, 0, 0); }

    /// Spins, with dice that come up as `draw` in a thousand.
    static void spin(int draw)
    {
        // Tries seeds until the first number below 1000 equals the draw, which must lie between 0
        // and 999 or the search never ends. Checking a seed uses up its first number, so the same
        // seed is set again before the key is pressed. The spin must be the next to take a number,
        // or it gets another draw.
        long seed = 0;
        do
            seedRandom(++seed);
        while (randomBelow(1000) != draw);
        seedRandom(seed);
        ASSERT_TRUE(hasFocus("btn_choujiang"));
        press(kEnter);
    }

    static void awaitPrize()
    {
        ASSERT_TRUE(runUntil([] { return hasFocus("btn_LingQu"); }));
    }

    static bool needlePointsAt(int prize)
    {
        const Node* needle = shown("needle");
        const auto picture = Sprite::create("ChouJiang/jiangPin" + std::to_string(prize) + ".png")->getTexture();
        // Matching x alone would also accept a slot straight below the hub, so the slot must lie
        // above the wheel's centre too.
        return shown("rotarytable")->findDescendantIf([&](const Node& node) {
            const auto* slot = dynamic_cast<const Sprite*>(&node);
            return slot && slot->getTexture() == picture &&
                   std::abs(slot->worldPosition().x - needle->worldPosition().x) < 1 &&
                   slot->worldPosition().y > shown("rotarytable")->worldPosition().y;
        });
    }

    std::vector<PlayerGameData> saves;
};

TEST_F(PrizeWheel, StopsOnThePrizeThatItPaysAtBothEndsOfEachChance)
{
    constexpr int kGold[] = {20, 5, 300, 150, 40, 80, 800, 200, 10, 500};
    // Prize p wins the draws from bound p up to, but not including, bound p + 1. A free spin gives
    // prize 2 for 550 to 559, a paid one for 100 to 119. Testing the first and last draw of each
    // range catches a bound that is off by one.
    constexpr int kFreeBounds[] = {0, 150, 550, 560, 590, 690, 770, 775, 795, 995, 1000};
    constexpr int kPaidBounds[] = {0, 50, 100, 120, 170, 370, 890, 900, 940, 990, 1000};
    // Both heroes are owned, so a hero prize is paid in gold and their levels stay at 7.
    record.daShengLevel = record.zhuZhuXiaLevel = 7;
    startClock();
    open(kWheel);

    for (const bool isFree : {true, false}) {
        const int* bounds = isFree ? kFreeBounds : kPaidBounds;
        for (int prize = 0; prize < 10; ++prize) {
            for (const int draw : {bounds[prize], bounds[prize + 1] - 1}) {
                SCOPED_TRACE(testing::Message() << "draw " << draw << (isFree ? ", free" : ", paid"));
                // Exactly the price of one spin. A paid spin therefore ends with the prize alone,
                // a free one with 100 more.
                record.gold = 100;
                game.freeLotteryToday = isFree;
                saves.clear();
                spin(draw);
                awaitPrize();
                EXPECT_TRUE(needlePointsAt(prize));
                ASSERT_EQ(saves.size(), 1u) << "the spin's one save carries the price and the prize";
                EXPECT_EQ(saves[0].gold, kGold[prize] + (isFree ? 100 : 0));
                press(kEnter);
                EXPECT_EQ(saves.size(), 1u) << "the claim saves nothing more";
                EXPECT_EQ(textOf("ZhuanPan_TextGold"), std::to_string(record.gold));
            }
        }
    }
    EXPECT_EQ(record.daShengLevel + record.zhuZhuXiaLevel, 14);
}

TEST_F(PrizeWheel, CannotBeLeftOrSpunAgainUntilTheHeroIsClaimed)
{
    record.gold = 200;
    open(kWheel);
    // The lowest paid draw for prize 6, worth 800 gold above but the hero himself here, as he is
    // not owned yet. The price takes the gold from 200 to 100.
    spin(890);
    press({kEnter, kBack});
    runSeconds(5.6f);
    shot("wheel_flight");
    awaitPrize();
    // The prize waits for its own button, so Back and the arrows must neither close the wheel nor
    // lose the claim.
    press({kBack, kLeft, kDown});
    settle();
    shot("wheel_prize");
    EXPECT_THAT(saves, testing::ElementsAre(PlayerGameData{.gold = 100, .daShengLevel = 1, .saveCount = 1}))
        << "kept since the spin";
    EXPECT_FALSE(shown("huode_dasheng"));

    press(kEnter);
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_TRUE(shown("huode_dasheng") && hasFocus("huode_btnOK"));
    press(kEnter);
    EXPECT_TRUE(hasFocus("btn_choujiang"));
    press(kBack);
    EXPECT_FALSE(shown("rotarytable"));
}

TEST_F(PrizeWheel, LeavesTheFocusWithABoxThatOpensDuringTheSpin)
{
    record.gold = 100;
    open(kWheel);
    spin(0);
    quxanta::CellMessageBox::tell("提示", "连接已断开");
    // The spin goes on under the box but may not take the focus from it. Once the box is closed,
    // the claim button gets the focus.
    runSeconds(7);
    EXPECT_TRUE(hasFocus("KW_MESSAGE_BOX_OK"));
    press(kEnter);
    awaitPrize();
}

TEST_F(PrizeWheel, TooLittleGoldLeadsToTheStore)
{
    record.gold = 99;
    record.lastFreeSpinDay = 5; // and a device that cannot tell the date grants no free spin
    open(kWheel);
    shot("wheel_paid");
    press(kEnter);
    expectDetourToStore("btn_choujiang");
    press(kBack);
    EXPECT_FALSE(shown("rotarytable"));
}

TEST_F(PrizeWheel, OffersOneFreeSpinForEachDayOfTheMonthAndSavesTheDayWhenItIsSpun)
{
    startJvm(data.path(), data.path());
    registerSysFunc();
    open(kWheel);
    shot("wheel_free");
    EXPECT_TRUE(shown("word_mianfei") && !shown("jindou"));
    press(kBack);
    EXPECT_THAT(saves, testing::IsEmpty()) << "looking uses nothing up";

    game.freeLotteryToday = false; // a new start of the game knows only the record
    open(kWheel);
    EXPECT_TRUE(shown("word_mianfei") && !shown("jindou")) << "it keeps until it is spun";
    spin(0);
    // Draw 0 pays 20 gold to a player who had none. The save already carries the day, before the
    // prize is claimed.
    EXPECT_THAT(saves, testing::ElementsAre(PlayerGameData{
                           .gold = 20, .lastFreeSpinDay = quxanta::SysFunc::now()->day, .saveCount = 1}));
    awaitPrize();
    press({kEnter, kBack});

    open(kWheel);
    EXPECT_TRUE(shown("jindou") && !shown("word_mianfei"));
}

TEST_F(PrizeWheel, AFreeSpinNeedsTheDayOnWhichItIsSpun)
{
    startClock();
    record.gold = 100;
    record.lastFreeSpinDay = 8;
    open(kWheel);
    ASSERT_TRUE(shown("word_mianfei"));

    // The wheel opened with a free spin on offer, since day 9 differs from the recorded 8, but the
    // day can no longer be read when it is spun. The first Enter must only explain this and show
    // the price.
    stopClock();
    press(kEnter);
    settle();
    shot("wheel_no_day");
    EXPECT_EQ(textOf("KW_MESSAGE_BOX_MESSAGE"), "无法确定今天的日期，免费抽奖请稍后再来");
    EXPECT_TRUE(shown("jindou") && !shown("word_mianfei")) << "the price is shown before it is paid";
    EXPECT_THAT(saves, testing::IsEmpty());
    press(kEnter);
    // This spin is paid: 100 less the price of 100 plus a prize of 20. The recorded day stays 8,
    // so the free spin is offered again when the clock returns.
    spin(0);
    EXPECT_THAT(saves, testing::ElementsAre(PlayerGameData{.gold = 20, .lastFreeSpinDay = 8, .saveCount = 1}));
    awaitPrize();
    press({kEnter, kBack});

    setDay(9);
    open(kWheel);
    EXPECT_TRUE(shown("word_mianfei")) << "the day's free spin is still to be had";
}

} // namespace
