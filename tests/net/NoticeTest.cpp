/*
 * Plays the server's side of loading, saving and notices, and checks what the game sends and what
 * its record holds afterwards. A test logs the game in through the base fixture, triggers a step
 * such as a save, compares the packet from read() with one built by action(), and answers with
 * say(). Requests travel as packet 12076 and answers as packet 12049, whose type repeats the
 * action's number: 105 for a save, 106 for a load. Packets are read in the order they were sent,
 * so one left unread makes a later isQuiet() fail unless a new link has dropped it.
 */
#include "engine/files/KeyValueStore.h"
#include "game/GameData.h"
#include "net/CellNoticeAwardListener.h"
#include "net/CellReportGSLErrUI.h"
#include "net/CellStore.h"
#include "net/ScriptedServerTest.h"
#include "net/TransmitData.h"
#include "net/TransmitLogin.h"
#include "net/TransmitStore.h"

#include <fmt/format.h>

using namespace quxanta;
using support::kEnter;

namespace {

class Notices : public ScriptedServerTest {
protected:
    void saveWithGold(int gold)
    {
        record.gold = gold;
        TransmitData::getInstance()->reqSaveData(record);
    }

    // Builds the request as it should look on the wire. The appId is left at 0, and since Packet
    // compares all its members, a request with another appId fails too.
    static Packet action(int action, const std::string& record = {})
    {
        return {12076, hex("00000000 03000000") + number(action) + hex("19000000 00000000") + text(record)};
    }
    static Packet saveOf(int gold) { return action(105, PlayerGameData{.gold = gold}.toText()); }

    /// The device keeps a record of player 7, and one of player 8. The game starts and logs in as 7, and the server's
    /// record has the month card's pay for today, 100 gold, on 10.
    void launchWithTheDeviceKeeping(const std::string& kept, int serverSaves)
    {
        device.setString(std::string(TransmitData::kUnstoredKey) + "7", kept);
        device.setString(std::string(TransmitData::kUnstoredKey) + "8", "mny=9;sv=99;");
        GameData::getInstance()->onRecordArrived = [] {};
        TransmitData::getInstance()->start();
        answerLogin(7);
        EXPECT_EQ(read(), action(106));
        // The 110 gold already holds the pay of 100, which the notice after it carries as its
        // result. The gold thus tells whether the pay was left alone (110), added to a kept record
        // (50 + 100 = 150) or counted twice (210).
        say(12049, notice(106, 0, fmt::format("mny=110;sv={};", serverSaves)));
        say(12049, notice(104, 100, NoticeAward::kMonthCardPaidToday, "29"));
    }

    bool keptFor(int numid) const
    {
        return device.find(std::string(TransmitData::kUnstoredKey) + std::to_string(numid)).has_value();
    }

    PlayerGameData& record = GameData::getInstance()->playerRecord;
    CellNoticeAwardListener& notices = *CellNoticeAwardListener::getInstance();
    vela2d::KeyValueStore& device = *vela2d::KeyValueStore::getInstance();
};

} // namespace

TEST_F(Notices, OnlyTheFirstGoodLoadAnswerPutsARecordInPlay)
{
    int lobbies = 0;
    GameData::getInstance()->onRecordArrived = [&] { ++lobbies; };
    TransmitData::getInstance()->start();
    answerLogin();
    EXPECT_EQ(read(), action(106));

    say(12049, notice(106, 1, "mny=1;"));
    say(12049, notice(106, 0, "mny=2;"));
    say(12049, notice(106, 0, "mny=3;"));
    EXPECT_EQ(record.gold, 2);
    EXPECT_EQ(lobbies, 1);
}

TEST_F(Notices, OnlyTheAnswerToTheLatestSaveIsApplied)
{
    logIn();
    saveWithGold(10);
    saveWithGold(20);
    EXPECT_EQ(read(), saveOf(10));
    EXPECT_EQ(read(), saveOf(20));
    // Two saves are out, so this answers the save of 10, and taking it would undo the 20. The next
    // one says 21 rather than 20, so that applying it can be told from leaving the record alone.
    say(12049, notice(105, 0, "mny=10;"));
    EXPECT_EQ(record.gold, 20);
    say(12049, notice(105, 0, "mny=21;"));
    EXPECT_EQ(record.gold, 21);

    logIn();
    EXPECT_TRUE(isQuiet()) << "a confirmed save is not repeated";
}

TEST_F(Notices, ALostSaveIsMadeAgainAfterTheSamePlayersNextLogin)
{
    logIn();
    saveWithGold(10);
    // The first copy of the save is left unread. accept() clears the inbox for the new link, so
    // the next read() returns what was sent after this login.
    logIn();
    EXPECT_EQ(read(), saveOf(10)) << "unanswered";

    link().cancelLinkGSL();
    saveWithGold(20);
    saveWithGold(30);
    logIn();
    EXPECT_EQ(read(), saveOf(30)) << "made without a link";
    say(12049, notice(105, 0, "mny=31;"));
    EXPECT_EQ(record.gold, 31);
    EXPECT_TRUE(isQuiet());

    saveWithGold(40);
    logIn(8);
    EXPECT_TRUE(isQuiet()) << "somebody else's";
}

TEST_F(Notices, ASaveMadeBeforeTheLoginIsAnsweredGoesAfterItAndLaterAnswersCount)
{
    TransmitLogin::getInstance()->startAsDevice();
    accept();
    shakeHands();
    EXPECT_EQ(read().id, 12001);
    saveWithGold(10);
    EXPECT_TRUE(isQuiet()) << "a server ignores a save before the login";

    say(12002, loginAnswer(0));
    EXPECT_EQ(read(), saveOf(10)) << "after the login";
    say(12049, notice(105, 0, "mny=11;"));
    EXPECT_EQ(record.gold, 11);

    // Each answer is one above the gold sent, to show that it was applied. If the save that waited
    // for the login still counted as open, these would pass for answers to an earlier save and be
    // dropped.
    for (const int gold : {20, 30}) {
        saveWithGold(gold);
        EXPECT_EQ(read(), saveOf(gold));
        say(12049, notice(105, 0, "mny=" + std::to_string(gold + 1) + ";"));
        EXPECT_EQ(record.gold, gold + 1) << "the answer to a later save is taken";
    }
    logIn();
    EXPECT_TRUE(isQuiet()) << "every save was confirmed";
}

TEST_F(Notices, ARecordKeptOnTheDeviceThatWasSavedMoreOftenReplacesTheServersWithTodaysMonthCardPay)
{
    // With 3 saves against the server's 2 the kept record wins. Its 50 gold lacks today's pay, so
    // the notice makes it 150, and that change is a save of its own with count 4.
    const PlayerGameData kept{.gold = 50, .saveCount = 3};
    launchWithTheDeviceKeeping(kept.toText(), 2);
    EXPECT_EQ(record.gold, 150);
    EXPECT_EQ(read(), action(105, kept.toText())) << "sent as it was kept";
    EXPECT_EQ(read(), action(105, PlayerGameData{.gold = 150, .saveCount = 4}.toText()));
    EXPECT_TRUE(isQuiet());
    EXPECT_TRUE(keptFor(7)) << "until the server has stored it";
    // Answers are matched in order: this one settles the save of 50, the next that of 150.
    // Forgetting the record here would lose the 150 if the link broke in between.
    say(12049, notice(105, 0, kept.toText()));
    EXPECT_TRUE(keptFor(7)) << "the newest save is still to be answered";
    say(12049, notice(105, 0, record.toText()));
    EXPECT_FALSE(keptFor(7));
    EXPECT_TRUE(keptFor(8)) << "another player's waits for that player";
}

TEST_F(Notices, ARecordKeptOnTheDeviceThatWasNotSavedMoreOftenIsForgotten)
{
    // Equal counts, 3 and 3, are not enough to replace the server's record, and the notice adds
    // nothing to it.
    launchWithTheDeviceKeeping(PlayerGameData{.gold = 50, .saveCount = 3}.toText(), 3);
    EXPECT_EQ(record.gold, 110);
    EXPECT_TRUE(isQuiet());
    EXPECT_FALSE(keptFor(7));
    EXPECT_TRUE(keptFor(8));
}

namespace {

/// Records on the device that were saved more often than the server's, but that the game did not write as they stand.
class DamagedRecordOnTheDevice : public Notices, public testing::WithParamInterface<std::string> {};

PlayerGameData withMarks(int count)
{
    PlayerGameData record{.gold = 50, .saveCount = 3};
    std::vector<std::string> orders;
    for (int order = 0; order < count; ++order) {
        orders.push_back(std::to_string(order));
        record.noteCreditOf(orders.back(), orders);
    }
    return record;
}

// Each claims more saves than the server's 2, namely 9, 3 and 3. The count alone would let them
// win, so it is the check of the text that turns them away.
const std::string kDamagedRecords[] = {
    "sv=9;", // a new player's record
    fmt::format("{}cr={};", PlayerGameData{.gold = 50, .saveCount = 3}.toText(), std::string(400, '7')), // no mark
    withMarks(30).toText(), // whole, but longer than the server stores
};

} // namespace

TEST_P(DamagedRecordOnTheDevice, IsForgottenAndTheServersRecordStands)
{
    launchWithTheDeviceKeeping(GetParam(), 2);
    EXPECT_EQ(record.gold, 110);
    EXPECT_TRUE(isQuiet()) << "nothing to send";
    EXPECT_FALSE(keptFor(7));
    EXPECT_TRUE(keptFor(8));
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedRecordOnTheDevice, testing::ValuesIn(kDamagedRecords));

TEST_F(Notices, EachTypeReachesItsHandlerAndUnreadableOnesReachNobody)
{
    std::vector<std::string> told;
    notices.onProductsNotice = [&](const TNoticeAward& news) { told.push_back("products " + news.text1); };
    notices.onPayAwardNotice = [&](const NoticeAward& news) { told.push_back("award " + news.text1); };
    notices.onMonthCardNotice = [&](const NoticeAward& news) { told.push_back("card " + news.text1); };
    logIn();
    const std::string gbk = hex("d0a1");
    for (const int type : {102, 104, 77, 101})
        say(12049, notice(type, 0, "", gbk));
    // Type 104 (0x68) with a count set by hand. The 17 is refused for what it is, not for lack of
    // bytes: 17 pairs take 136 bytes, two empty texts 2 and the last number 4, which is 142 of the
    // 150 zeros.
    for (const int count : {17, -1})
        say(12049, number(0) + hex("68") + std::string(12, '\0') + number(count) + std::string(150, '\0'));
    say(12049, notice(104, 0, std::string(500, 'x')));

    EXPECT_EQ(told, (std::vector<std::string>{"award " + gbk, "card " + gbk, "products 小"}));
    // The notice of type 101 is still the one held, so the unreadable ones after it have not
    // overwritten it. Pairs arrive as 10, 20, 11, 21, hence the 11 and the 20.
    const TNoticeAward& kept = notices.getNoticeAward();
    EXPECT_EQ(std::tie(kept.type, kept.value2, kept.count, kept.firstValues[1], kept.secondValues[0], kept.lastValue),
              std::tuple(101, 2, 2, 11, 20, 4));
}

TEST_F(Notices, ThePurchaseBoxLooksAtTheFirstNoticeAfterEachLogin)
{
    logIn();
    say(12049, notice(101, 0, ""));
    say(12049, notice(2, 0, ""));
    EXPECT_EQ(box(), "");
    logIn();
    say(12049, notice(2, 0, ""));
    EXPECT_EQ(box(), "系统提示:购买成功，获得XXX道具");
    press(kEnter);
    EXPECT_EQ(box(), "");
}

TEST_F(Notices, AServerErrorShowsOneBoxForEachStart)
{
    linkUp();
    const std::pair<const char*, std::string> errors[] = {
        {"01", ""},
        {"04", "系统提示:您的账号已在其它设备登录，您已被迫下线，若有安全问题请及时处理！"},
        {"c8", "系统提示:为了您更好的体验，小二正在努力维护服务器中，客官请稍后再来。(0)"}};
    for (const auto& [type, expected] : errors) {
        CellReportGSLErrUI::getInstance()->start();
        say(118, hex(type) + hex("0700"));
        EXPECT_EQ(box(), expected);
        press(kEnter);
        // A 04 would show a box after a fresh start(), so the empty box proves that the first
        // error used the start up, even 01, which shows none.
        say(118, hex("04 0700"));
        EXPECT_EQ(box(), "");
    }
}

TEST_F(Notices, TheStoreFlowLogsInFirstAndReportsHowTheListEnded)
{
    TransmitStore& flow = *TransmitStore::getInstance();
    CellStore& store = *CellStore::getInstance();
    // Hands the list straight to CellStore instead of through the socket, then runs frames so that
    // the flow can call back. An outcome left empty matches none of the expected texts, so a
    // missing call fails the test.
    const auto endList = [&](std::uint8_t result) {
        std::string outcome;
        flow.addCellCallBack(this, [&](Cell*, bool ok, int) { outcome = ok ? "ok" : flow.getErrMSG(); });
        EXPECT_EQ(read(), action(101));
        store.onRespStoreList({.id = 5});
        store.onRespStoreListFinish({result});
        runFrames(3);
        return outcome;
    };
    flow.start();
    answerLogin();
    EXPECT_EQ(endList(0), "ok");
    for (const auto& [result, outcome] :
         {std::pair{1, "获取商品列表失败(1)."}, {2, "数据库异常(2)."}, {3, "数据库异常(2)."}}) {
        flow.start();
        EXPECT_EQ(endList(result), outcome);
    }
    EXPECT_EQ(flow.getProductDatas().size(), 1u);
}
