/*
 * Plays the store screens with keys, clicks and touches, and checks the texts, the focus and the
 * gold that result. StoreScreen brings a logged-in player to the lobby before a test begins, and
 * StoreList builds on it for the scrolling row of cards. Screens and tests share singletons:
 * NodeStore takes product notices, TransmitStorePay tells the product id, and GameData holds the
 * player's record. Product lists and payment results can arrive late, so the tests wait for a text
 * or a box before they compare.
 */
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/widgets/ScrollView.h"
#include "game/GameData.h"
#include "net/CellStore.h"
#include "scenes/CellSceneMain.h"
#include "store/CellStoreUI.h"
#include "store/NodeHuoDe.h"
#include "store/NodeNoMoneyHint.h"
#include "store/NodeStore.h"
#include "store/TransmitStorePay.h"
#include "support/OnlineTest.h"
#include "support/Paths.h"
#include "support/PluginSide.h"
#include "tv/TvControl.h"

#include <gmock/gmock.h>

using namespace quxanta;
using namespace support;
using namespace vela2d;

namespace {

// The control that has the focus in the lobby; finding it focused again shows that whatever lay on
// top has closed.
constexpr const char* kStart = "DaTingProjectNode_KaiShi";
constexpr const char* kMessage = "KW_MESSAGE_BOX_MESSAGE";

/// The lobby of a player who is logged in to the real local server, with the sandbox payment channel.
struct StoreScreen : OnlineTest {
    void SetUp() override
    {
        FileUtils::getInstance()->setRoots({config.path(), assetDir()});
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
        // login.
        ASSERT_TRUE(logIn());
        CellSceneMain::getInstance()->start();
    }

    static void openStore()
    {
        press({kRight, kUp, kEnter});
        // The price is filled in from the product list, so it tells that the list has arrived and
        // that keys can buy.
        ASSERT_TRUE(waitUntil([] { return textOf("Button_YiTongJinDou_Price") == "￥68.00元"; }));
    }
    static std::string awaitMessage()
    {
        waitUntil([] { return shown(kMessage); });
        return textOf(kMessage);
    }
    static std::string focus() { return Tv::TvControl::getInstance()->getFocus()->getName(); }

    PluginSide java;
    // A reference, so that a test reads the gold as it stands after a purchase and not a copy from
    // the set-up.
    PlayerGameData& record = GameData::getInstance()->playerRecord;
};

TEST_F(StoreScreen, EachProductIsBoughtWithKeysAndKeptByTheServer)
{
    openStore();
    EXPECT_EQ(textOf("Text_YiDaiJinDou_Award"), "600");
    EXPECT_EQ(textOf("Text_YiXiangJinDou_Award"), "3000+300");
    EXPECT_EQ(textOf("Text_YiTongJinDou_Award"), "6800+1360");
    EXPECT_EQ(textOf("Text_YiDaiJinDou_Desc"), "还没有露露？买一袋就送");
    EXPECT_FALSE(shown("Text_YueKa_RemainDays") || shown("Text_YueKa_Award"));
    runSeconds(1);
    shot("store");

    // Each row moves the focus, buys, and expects its gold: 3000+300 makes 3300, and 6800+1360
    // makes 8160. kLeft in the first row and kMenu in the third leave the focus where it is. The
    // third row thus repeats the second purchase, and shows that Tamsu comes with the first one
    // only.
    const struct {
        KeyCode move;
        const char* button;
        int gold;
        bool bringsTamsu;
    } purchases[]{
        {kLeft, "Button_YueKa_Price", 1000, false},         {kRight, "Button_YiDaiJinDou_Price", 600, true},
        {kMenu, "Button_YiDaiJinDou_Price", 600, false},    {kRight, "Button_YiXiangJinDou_Price", 3300, false},
        {kRight, "Button_YiTongJinDou_Price", 8160, false},
    };
    // Runs through 1000, 1600, 2200, 5500 and 13660, which holds only if the record starts without
    // gold.
    int purse = 0;
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.button);
        press({purchase.move, kEnter});
        ASSERT_EQ(awaitMessage(), "支付成功");
        ASSERT_EQ(shown("huode_tamsu") != nullptr, purchase.bringsTamsu);
        // With the gift, both its picture and the message are open, and each takes one enter.
        if (purchase.bringsTamsu)
            press(kEnter);
        press(kEnter);
        purse += purchase.gold;
        EXPECT_EQ(textOf("Store_TextGold"), std::to_string(purse));
        // Fatal, because the next row's arrow counts from this button.
        ASSERT_EQ(focus(), purchase.button);
    }
    press(kBack);
    EXPECT_EQ(textOf("Main_TextGold"), std::to_string(purse));
    // The server's copy may lag behind the screen, so it is polled; the level below is read once
    // the gold has arrived.
    EXPECT_TRUE(waitUntil([&] { return storedRecord().gold == purse; }));
    EXPECT_EQ(storedRecord().tamsuLevel, 1);
}

TEST_F(StoreScreen, NoKeyGetsInBetweenAPurchaseAndItsReport)
{
    openStore();
    press(kEnter);
    // From here on nothing waits: the message has to be there as soon as the loading text is gone.
    // awaitMessage would hide a gap in which a key could get through.
    ASSERT_TRUE(waitUntil([] { return !shown("LoadingText"); }));
    EXPECT_EQ(textOf(kMessage), "支付成功");
}

TEST_F(StoreScreen, AProductListedTwiceIsCreditedOnceEvenAfterTheStoreHasClosed)
{
    TNoticeAward notice;
    notice.text1 = "a name without a description";
    notice.secondValues = {15};
    // 1003 comes twice. Its award reads 15+1, so one purchase must credit 16; counting both
    // entries would give 32.
    for (const int id : {1001, 1002, 1003, 1003}) {
        notice.firstValues = {30, id};
        NodeStore::getInstance()->onProductsNotice(notice);
    }
    NodeStore::getInstance()->start();
    EXPECT_EQ(textOf("Text_YiXiangJinDou_Award"), "15+1") << "a list that is at hand shows at once";
    EXPECT_EQ(textOf("Text_YiXiangJinDou_Desc"), "");

    // Two steps right of the first product lies the one with id 1003.
    press({kRight, kRight, kEnter});
    // Starts the lobby while the payment is still under way; its result must be reported and
    // credited all the same.
    CellSceneMain::getInstance()->start();
    EXPECT_EQ(awaitMessage(), "支付成功");
    EXPECT_EQ(record.gold, 16);
}

TEST_F(StoreScreen, NothingIsBoughtBeforeTheListAndAListThatBrokeOffIsAskedForAgain)
{
    TNoticeAward notice;
    // Only the start of a list is announced, and no product follows, as when the connection drops
    // midway.
    notice.text1 = "Rep_ProductList_Start";
    NodeStore::getInstance()->onProductsNotice(notice);
    NodeStore::getInstance()->start();
    press(kEnter);
    // No product has been asked for, so the id is still -1. The price below can then only come
    // from a fresh list.
    EXPECT_EQ(TransmitStorePay::getInstance()->getProductId(), -1);
    EXPECT_TRUE(waitUntil([] { return textOf("Button_YueKa_Price") == "￥25.00元"; }));
}

TEST_F(StoreScreen, AShortPurseLeadsToTheStoreOrBack)
{
    NodeNoMoneyHint::create();
    runSeconds(1);
    shot("no_money");
    // Back does not dismiss the hint; its OK button has the focus afterwards.
    press(kBack);
    EXPECT_EQ(focus(), "KW_MESSAGE_BOX_OK");
    // The button to the right of OK declines and returns to the lobby, whereas enter on OK,
    // further down, opens the store.
    press({kRight, kEnter});
    EXPECT_EQ(focus(), kStart);

    NodeNoMoneyHint::create();
    press(kEnter);
    EXPECT_EQ(focus(), "Button_YueKa_Price");
    press(kBack);
    EXPECT_EQ(focus(), kStart);
}

TEST_F(StoreScreen, AnItemObtainedShowsItsTitleUntilEnter)
{
    // Counts up in step with the titles, so their order has to match the consecutive numbers from
    // Tamsu on.
    int number = NodeHuoDe::Tamsu;
    for (const char* title :
         {"huode_tamsu", "huode_zhuzhuxia", "huode_dasheng", "huode_jiake", "huode_shoulei", "huode_huojian"}) {
        NodeHuoDe::create()->playPetAnimation(number++);
        runSeconds(1);
        shot(title);
        // Back must leave the picture open; only the enter below closes it.
        press(kBack);
        EXPECT_TRUE(shown(title)) << title;
        press(kEnter);
        EXPECT_EQ(focus(), kStart);
    }
}

struct StoreList : StoreScreen {
    void open()
    {
        list.start();
        // Cards alone are not enough: the loading text must be gone too before a test clicks or
        // measures.
        ASSERT_TRUE(waitUntil([] { return shown("StroeBTN") && !shown("LoadingText"); }));
        runFrames(2);
    }
    static Node& row() { return *dynamic_cast<ScrollView&>(*shown("StoreListPanel")).getInnerContainer(); }
    // The buttons on all cards share one name, so the card's own name with the product id has to
    // come first.
    static Rect card(int id) { return shown("StoreListBUIKey_" + std::to_string(id) + "/StroeBTN")->worldBounds(); }

    CellStoreUI& list = *CellStoreUI::getInstance();
};

TEST_F(StoreList, AClickBuysAndReopeningReplacesTheCards)
{
    open();
    open();
    // Four cards after opening twice; were they added to the old ones, there would be eight.
    EXPECT_EQ(row().getChildren().size(), 4);
    EXPECT_EQ(textOf("StoreListBUIKey_1002/name"), "一袋金豆");
    shot("store_list");

    click(card(1002).center());
    EXPECT_EQ(awaitMessage(), "支付成功, 请稍后查看数据变化");
    EXPECT_EQ(TransmitStorePay::getInstance()->getProductId(), 1002);
    // The message only promises that the data will change later, so this purchase leaves the local
    // record alone.
    EXPECT_EQ(record.gold, 0);

    press(kEnter);
    click(shown("BackBtn")->worldPosition());
    EXPECT_FALSE(shown("StoreListPanel"));
    EXPECT_EQ(focus(), kStart);
    EXPECT_EQ(list.getStoreListIDByBUIKey("StoreListBUIKey"), -1);
}

TEST_F(StoreList, DraggingACardScrollsToTheRowsEndAndBuysNothing)
{
    open();
    std::vector<Product> products;
    // Made by hand, so that the row's length does not depend on what the server lists.
    for (int id = 1; id <= 5; ++id)
        products.push_back({.id = id, .imageUrl = "bag"});
    list.ShowStoreListPanel(products);

    // The card follows the touch, which therefore ends on it.
    const Vec2 from = card(4).center();
    // Mostly sideways, with 30 across the row's direction, which must not shift the cards: the
    // height of card 4 is compared below.
    const Vec2 to = from - Vec2{260, 30};
    EventDispatcher::getInstance()->postTouch(TouchEventType::Began, from);
    EventDispatcher::getInstance()->postTouch(TouchEventType::Moved, to);
    EventDispatcher::getInstance()->postTouch(TouchEventType::Ended, to);
    runFrames(2);
    EXPECT_TRUE(card(4).contains(to));
    // The row stops where its last card meets the panel's right edge, however far the touch went.
    EXPECT_FLOAT_EQ(card(5).right(), shown("StoreListPanel")->worldBounds().right());
    EXPECT_FLOAT_EQ(card(4).center().y, from.y);
    // The touch began and ended on the same card, yet having moved it counts as a drag and not as
    // a click.
    EXPECT_EQ(TransmitStorePay::getInstance()->getProductId(), -1);

    press(kBack);
    EXPECT_EQ(focus(), kStart);
}

} // namespace
