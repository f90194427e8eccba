/*
 * Buys from the store against a local order server and a payment provider whose results the tests
 * choose. Enter on a price asks for an order; its number goes to the provider; result 0 leads to
 * an order check, and a confirmed check credits the gold and shows a box. PaidOrders remembers a
 * paid order until the game server has stored the record with its credit, or the order server
 * disowns it. Tests call openStore() first, then steer each stage through answerWith(),
 * java->endPayment() and the mutex, which stalls the order server while it is held.
 */
#include "app/Wiring.h"
#include "engine/core/WallClock.h"
#include "engine/files/KeyValueStore.h"
#include "game/GameData.h"
#include "net/TransmitData.h"
#include "net/wire/AccountMessages.h"
#include "platform/HttpManager.h"
#include "server/OrderServer.h"
#include "store/CellHttpCenter.h"
#include "store/CellSubmitOrder.h"
#include "store/CellThirdPay.h"
#include "store/NodeStore.h"
#include "store/PaidOrders.h"
#include "store/TransmitStorePay.h"
#include "support/GameTest.h"
#include "support/LockedDatabase.h"
#include "support/PluginSide.h"
#include "support/WebServer.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>

using namespace quxanta;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr const char* kIssued = R"({"code":0,"data":{"orderid":"A7"}})";
constexpr const char* kConfirmed = R"({"code":0})";
// The loading hint shows one of these two texts, so comparing it tells whether a purchase still
// waits for its order number or has gone on to the payment.
constexpr const char* kAwaitingOrder = "正在请求订单号,请稍等...";
constexpr const char* kAwaitingPayment = "正在支付中,请稍等...";
constexpr const char* kCancelKey = "LoadingCancelKey";
constexpr const char* kMessage = "KW_MESSAGE_BOX_MESSAGE";

/// The store, open on its month card, with an order server and a payment provider that say what the test tells them to.
struct Purchase : GameTest {
    Purchase()
    {
        // Runs on the web server's threads, so it takes the lock before it touches the fixture. It
        // records each request as method, target and body with spaces between, then picks the
        // answer by path: one that ends in `check` gets `checkAnswer`, and any other gets the
        // front of `nextOrders` or, once that is empty, `orderAnswer`.
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            requests.push_back(request.method + " " + request.target + " " + request.body);
            const bool check = request.path.ends_with("check");
            std::string body = check ? checkAnswer : orderAnswer;
            if (!check && !nextOrders.empty()) {
                body = std::move(nextOrders.front());
                nextOrders.pop_front();
            }
            response.set_content(body, "application/json");
        };
        web.Post(".*", answer).Get(".*", answer);
        web.start();
    }

    // Starts the virtual machine, writes the settings and opens the store, in that order, since
    // the settings must be on disk before the folders are wired and the store starts. `channel`
    // selects the payment plugin: with 2 the test ends each payment itself, 25 pays in a sandbox
    // without being told, and 26 has no plugin. An empty `orderServer` means the fixture's own.
    void openStore(const std::string& channel = "2", std::string orderServer = {})
    {
        java.emplace("probes/ClockedDevice"); // after the web servers, whose signal handling it would object to
        java->data.write("QXConfig.xml",
                         settingsXml({{"GAME_ID", "7"}, {"HTTP_SECRET_TOKEN", "sesame"}, {"PAY_SDK_ID", channel}}));
        java->data.write("SDKConfig.xml", settingsXml({{"CHANNEL_TYPE", "12"}}));
        java->data.write("Deployment.xml",
                         settingsXml({{"ORDER_BASE_URL", orderServer.empty() ? web.url("/") : orderServer},
                                      {"ORDER_CUSTOMER_ID", "1"},
                                      {"ORDER_APP_ID", "2"}}));
        wireFolders();
        vela2d::Node* scene = runEmptyScene();
        UIManager::getInstance()->setSceneRoot(scene);
        Tv::TvControl::getInstance()->CheckAllNodes(scene);
        // As the lobby does with its quit prompt.
        Tv::TvControl::getInstance()->on(scene, Tv::NodeCallBack_Back, [this] { ++backBehind; });
        // Collects the answers as the game reads them, which is later than the moment the server
        // sent them; untilRead() depends on that difference.
        HttpManager::getInstance()->addHttpCallBack(this,
                                                    [this](int, bool, const char* body) { read.push_back(body); });

        // Two products at a price of 6. The first values hold price and id, `text1` the name and
        // the scene that the analytics lines show, and `text2` the code that the provider is
        // given: 1002 becomes C1002. Paying for 1002 adds its second value, 2, to the gold.
        for (const int id : {1002, 1003}) {
            TNoticeAward notice;
            notice.firstValues = {6, id};
            notice.secondValues = {id - 1000};
            notice.text1 = "月卡|好";
            notice.text2 = fmt::format("C{}|", id);
            NodeStore::getInstance()->onProductsNotice(notice);
        }
        NodeStore::getInstance()->start();
        runSeconds(1);
    }

    // Sets both answers at once, so a call with an order alone also puts the check back to
    // confirmed.
    void answerWith(std::string order, std::string check = kConfirmed)
    {
        const std::scoped_lock lock(mutex);
        orderAnswer = std::move(order);
        checkAnswer = std::move(check);
    }

    // Hands over the requests recorded so far and empties the list, so each look sees only what
    // came after the one before.
    Lines received()
    {
        const std::scoped_lock lock(mutex);
        return std::exchange(requests, {});
    }

    /// Runs frames until the game has read an answer of the order server that holds `part`, and not one frame more.
    void untilRead(std::string_view part)
    {
        // `read` is emptied only here, after a match, so answers read since the previous call
        // count as well. An empty `part` matches any answer, even an empty one.
        ASSERT_TRUE(waitUntil([&] {
            return std::ranges::any_of(read,
                                       [&](const std::string& body) { return body.find(part) != std::string::npos; });
        })) << part;
        read.clear();
    }

    /// Orders the month card and cancels. Then buys the bag, before the server answers either order or in the frame
    /// after the game has read the answer to the cancelled one: either way the bag is paid against its own order.
    void cancelAndBuyTheBag(bool afterTheFirstAnswer)
    {
        openStore();
        {
            // The server cannot answer while this is held, so the cancel, and in one variant the
            // second purchase too, happens with the first order still open.
            const std::scoped_lock holdUpTheServer(mutex);
            nextOrders = {R"({"code":0,"data":{"orderid":"B1"}})", R"({"code":0,"data":{"orderid":"B2"}})"};
            press({kEnter, kBack});
            EXPECT_EQ(outcome(), "FAIL:取消支付");
            press(kRight);
            if (!afterTheFirstAnswer)
                press(kEnter);
        }
        if (afterTheFirstAnswer) {
            untilRead("B1");
            press(kEnter); // in the frame that delivers the cancelled order's answer, before it does
        }
        ASSERT_TRUE(waitUntil([] { return textOf("LoadingText") == kAwaitingPayment; }));
        // B1 belongs to the cancelled month card and must not be paid, nor used to pay for the
        // bag.
        EXPECT_EQ(payments(), Lines{"pay {number=C1003, orderid=B2}"});
        java->endPayment(0);
        ASSERT_TRUE(waitUntil([] { return shown(kMessage); }));
        EXPECT_EQ(textOf(kMessage), "支付成功");
        // Two orders but one check: the cancelled order is not asked about, because nothing was
        // paid for it.
        EXPECT_THAT(received(),
                    ElementsAre(HasSubstr("propid=1002"), HasSubstr("propid=1003"), EndsWith("orderid=B2")));
    }

    // Leaves the purchase with the provider holding the payment; it goes no further until the test
    // ends the payment, cancels or lets the hint run out.
    static void orderAndAwaitPayment()
    {
        press(kEnter);
        ASSERT_TRUE(waitUntil([] { return textOf("LoadingText") == kAwaitingPayment; }));
    }

    /// Waits for the box that ends a purchase, closes it, and answers what it said.
    static std::string outcome()
    {
        EXPECT_TRUE(waitUntil([] { return shown(kMessage); }));
        EXPECT_FALSE(shown("LoadingText"));
        const std::string text = textOf(kMessage);
        runSeconds(0.5f);
        press(kEnter);
        runSeconds(0.5f);
        // Focus must be back on a price, because tests go on with another Enter to buy again.
        EXPECT_THAT(focus(), testing::EndsWith("_Price")) << text;
        return text;
    }

    static std::string focus()
    {
        const vela2d::Node* node = Tv::TvControl::getInstance()->getFocus();
        return node ? node->getName() : "";
    }

    static int gold() { return GameData::getInstance()->playerRecord.gold; }

    /// As the game server does when it has stored the record in play.
    static void storeTheRecord()
    {
        TransmitData::getInstance()->onSaveAnswer(
            {.type = REPORT_ACTION_SAVE_DATA, .text2 = GameData::getInstance()->playerRecord.toText()});
    }

    /// As a login of that player does: the record arrives, and the orders that it lacks are asked about again.
    /// Answers how many checks that sent.
    int logInAs(int numid, const PlayerGameData& record)
    {
        // The player and the record go in before checkAgain(), which goes by both: an order of
        // another player, or one whose credit the record holds, is not asked about.
        GameData::getInstance()->numid = numid;
        GameData::getInstance()->playerRecord = record;
        PaidOrders::getInstance()->checkAgain();
        int checks = 0;
        // Ends at the first look that finds a check, or after the time limit with 0. Callers that
        // expect 0 therefore wait out the whole limit.
        waitUntil([&] { return (checks += checkRequests()) > 0; }, 2);
        return checks;
    }

    /// How many order checks the server has been sent since the last look.
    int checkRequests()
    {
        // Order requests that arrived in between are discarded along with the checks, because
        // received() empties the list.
        return static_cast<int>(std::ranges::count_if(
            received(), [](const std::string& request) { return request.find("order_check") != std::string::npos; }));
    }

    /// The analytics line for the result of a payment.
    static std::string payReport(const std::string& result, int productId = 1002)
    {
        return fmt::format("event 80002 购买充值结果 商品ID,{};商品价格,6.00;商品名称,月卡;场景,好;购买结果,{}",
                           productId, result);
    }

    /// What the payment provider has been asked to take since the last look.
    Lines payments()
    {
        Lines asked;
        // A look takes all the news there is, and calls other than payments are dropped. The text
        // is kept from `pay` on, without the space before it.
        for (const std::string& call : java->news())
            if (const std::size_t at = call.find(" pay {"); at != std::string::npos)
                asked.push_back(call.substr(at + 1));
        return asked;
    }

    // Empty until openStore(), so a test cannot use it, or payments(), before that call.
    std::optional<PluginSide> java;
    // Guards the answers and `requests` against the server's threads. It is not recursive: while a
    // test holds it to stall the server, it must not call received(), answerWith() or anything
    // built on them, such as logInAs().
    std::mutex mutex;
    std::deque<std::string> nextOrders; ///< answers to the next order requests, before `orderAnswer`
    std::string orderAnswer = kIssued;
    std::string checkAnswer = kConfirmed;
    Lines requests;
    // Declared after the mutex, the answers and the requests that its handler uses, so it is
    // destroyed before them.
    WebServer web;
    int backBehind = 0; ///< how often back has reached the scene behind the store
    Lines read;         ///< the answers that the game has read
};

} // namespace

TEST_F(Purchase, TheOrderIsSignedPaidCheckedAndReported)
{
    openStore("25");
    // Captures the log of the whole purchase, to show that neither the secret nor the signature
    // made from it is written there.
    testing::internal::CaptureStderr();
    press(kEnter);
    EXPECT_EQ(textOf("LoadingText"), "正在请求订单号,请稍等...");
    EXPECT_EQ(outcome(), "支付成功");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(testing::ContainsRegex("sesame|711B43FD")));
    EXPECT_EQ(gold(), 2);

    // The signature is what md5sum makes of these two lines, joined:
    // v1&/cpsvr/terminal/order&POST&sesame
    // appid2customerid1gameid7market12numid0parprice6.00propid1002sdk_id25version103extappnamePelliquo
    EXPECT_THAT(received(),
                ElementsAre("POST /v1/cpsvr/terminal/order?app_key=0-7&_signature=711B43FD95FE1562FCD80FF7D787002B "
                            "appid=2&customerid=1&gameid=7&market=12&numid=0&parprice=6.00&propid=1002&sdk_id=25&"
                            "version=103&ext[appname]=Pelliquo",
                            testing::MatchesRegex("POST /v1/cpsvr/terminal/order_check.app_key=0-7&\\S+ orderid=A7")));
    EXPECT_EQ(java->news("sandbox-payments.log"), Lines{"payForProduct {orderid=A7, price=6, userid=0}"});
    EXPECT_THAT(
        java->news("analytics.log"),
        ElementsAre("event 80002 购买充值结果 商品ID,1002;商品价格,6.00;商品名称,月卡;场景,好;购买结果,成功",
                    AllOf(StartsWith("event 14 充值"), HasSubstr("orderId,1002;"), HasSubstr("sellPrice,6.00"))));

    EXPECT_EQ(TransmitStorePay::getPayUserData(13), "C1002,C1003");
    EXPECT_EQ(TransmitStorePay::getPayUserData(7), "");

    // A plain GET is signed too, with its parameters placed after the signature. The pattern ends
    // in a space because the recorded body, which follows that space, is empty.
    CellHttpCenter::getInstance()->HttpRequestGet(1, web.url("/"), "/p", {{"a", "1"}}, {});
    Lines get;
    // The assignment inside the condition keeps the batch that ended the wait; a second call of
    // received() would find nothing.
    waitUntil([&] { return !(get = received()).empty(); });
    EXPECT_THAT(get, ElementsAre(testing::MatchesRegex("GET /v1/p.app_key=0-7&_signature=[0-9A-F]{32}&a=1 ")));
}

TEST_F(Purchase, OnlyTheIntegerCodeZeroIsASuccess)
{
    openStore();
    const std::string unreadable = "FAIL:订单服务器应答无效";
    const std::string checkedAgain = "，已支付的订单将在下次登录时再次确认";
    // Pairs of an answer and the box it must lead to. A readable message is shown when the code is
    // missing or not zero. A code of "0" as text is no success, nor is JSON cut short. The last
    // answer nests 500,000 arrays, which would exhaust the stack of a parser that recurses without
    // a limit.
    const std::pair<std::string, std::string> refusals[] = {
        {R"({"code":1001,"message":"已下架","data":{"orderid":"A7"}})", "FAIL:已下架"},
        {R"({"message":"出错了","data":{"orderid":"A7"}})", "FAIL:出错了"},
        {R"({"code":"0","message":7,"data":{"orderid":"A7"}})", unreadable},
        {R"({"code":0,"data":{"orderid":"A7"})", unreadable},
        {"{}", unreadable},
        {"<html><h1>502 Bad Gateway</h1></html>", unreadable},
        {"", unreadable},
        {std::string(500'000, '['), unreadable}};
    for (const auto& [body, box] : refusals) {
        // Each body serves twice: first as the answer to the order, where nothing has been paid,
        // then as the answer to the check, where the money is gone and the order has to be kept.
        answerWith(body);
        press(kEnter);
        EXPECT_EQ(outcome(), box);
        EXPECT_EQ(java->news(), Lines{}) << "nothing is paid";

        // Once paid, an order is given up on only if the order server does not know it. Any other answer may be a
        // broken one, or one that will change, so the player is told that the order will be asked about again.
        answerWith(kIssued, body);
        orderAndAwaitPayment();
        // Drops the line about this payment, or the next round would take it for one made on a
        // refused order.
        java->news();
        java->endPayment(0);
        EXPECT_EQ(outcome(), box + checkedAgain);
        // Still 1 after every round, because all of them use the same order number, A7.
        EXPECT_EQ(PaidOrders::getInstance()->outstanding().size(), 1U) << body;
    }
    // Code 0 without an order number is no use either: there would be nothing to pay against.
    for (const char* noOrder : {R"({"code":0,"message":"ok"})", R"({"code":0,"data":[]})"}) {
        answerWith(noOrder);
        press(kEnter);
        EXPECT_EQ(outcome(), unreadable);
    }
    EXPECT_EQ(gold(), 0);
}

TEST_F(Purchase, ADeadOrderServerFailsIt)
{
    openStore();
    orderAndAwaitPayment();
    // Stopped between the order and its check, so the first failure concerns a paid order and
    // promises another check. The second purchase fails at its order, with nothing paid, and its
    // message makes no such promise.
    web.stop();
    java->endPayment(0);
    ASSERT_TRUE(waitUntil([] { return shown(kMessage); }));
    runSeconds(0.5f);
    shot("purchase-checked-again");
    EXPECT_EQ(outcome(), "FAIL:无法连接订单服务器，已支付的订单将在下次登录时再次确认");
    press(kEnter);
    EXPECT_EQ(outcome(), "FAIL:无法连接订单服务器");
    EXPECT_EQ(gold(), 0);
}

TEST_F(Purchase, AnOrderServerThatIsNotTrustedFailsIt)
{
    server::Database database(data.path() + "/server.db");
    server::Accounts accounts(database);
    server::Orders orders(database, accounts);
    // Uses the same game id and secret as the settings, so its certificate, which the game has no
    // reason to accept, is what makes the connection fail.
    const server::OrderServer stranger(orders, server::Certificate::in(data.path()), 7, "sesame");
    openStore("2", stranger.baseUrl());
    press(kEnter);
    EXPECT_EQ(outcome(), "FAIL:无法连接订单服务器");
    EXPECT_EQ(gold(), 0);
}

TEST_F(Purchase, EveryOtherResultOfThePaymentFailsItWithoutADeliveryCheck)
{
    openStore();
    // Result codes with the label that the analytics line must carry. The label of code 1 also
    // includes the provider's reason, while the box shows that reason for all four.
    const std::pair<int, std::string> results[] = {{1, "商城支付错误:不行"}, {2, "取消"}, {3, "超时"}, {5, "失败"}};
    for (const auto& [code, label] : results) {
        orderAndAwaitPayment();
        java->endPayment(code, "不行");
        EXPECT_EQ(outcome(), "FAIL:不行");
        EXPECT_THAT(java->news("analytics.log"), ElementsAre(testing::EndsWith("购买结果," + label)));
        // The order request alone: a payment that failed is not followed by a check. received()
        // empties the list, so the count starts afresh in each round.
        EXPECT_EQ(received().size(), 1U);
    }
    EXPECT_EQ(gold(), 0);
}

TEST_F(Purchase, AChannelWithoutAPluginFailsIt)
{
    openStore("26");
    press(kEnter);
    EXPECT_EQ(outcome(), "FAIL:初始化插件失败");
    // No payment began, so there is no result to report.
    EXPECT_EQ(java->news("analytics.log"), Lines{});
}

TEST_F(Purchase, BackBeforeThePaymentCancelsThePurchase)
{
    openStore();
    {
        // Keeps the order number away until the box has been seen, which shows that cancelling
        // does not wait for the server.
        const std::scoped_lock holdUpTheServer(mutex);
        press(kEnter);
        EXPECT_EQ(textOf("LoadingText"), kAwaitingOrder);
        EXPECT_TRUE(shown(kCancelKey));
        press(kBack);
        runFrames();
        EXPECT_FALSE(shown("LoadingText")) << "at once";
        EXPECT_EQ(outcome(), "FAIL:取消支付");
    }
    // The number still arrives after the cancel. Waiting until the game has it, and a second more,
    // gives a wrong payment the chance to start before the next line looks for one.
    ASSERT_TRUE(waitUntil([] { return CellSubmitOrder::getInstance()->getOrder() == "A7"; })) << "issued late";
    runSeconds(1);
    EXPECT_EQ(payments(), Lines{});
    EXPECT_EQ(java->news("analytics.log"), Lines{}) << "no payment, so no result of one";
    EXPECT_EQ(received().size(), 1U) << "no order check";
    EXPECT_EQ(gold(), 0);
}

TEST_F(Purchase, BackDuringThePaymentCancelsIt)
{
    openStore();
    orderAndAwaitPayment();
    EXPECT_TRUE(shown(kCancelKey));
    shot("purchase-paying");
    press(kBack);
    EXPECT_EQ(outcome(), "FAIL:取消支付");
    // The provider had already been asked, so unlike a cancel before the payment this one is
    // reported to analytics.
    EXPECT_EQ(payments(), Lines{"pay {number=C1002, orderid=A7}"});
    EXPECT_EQ(java->news("analytics.log"), Lines{payReport("取消")});
    EXPECT_EQ(received().size(), 1U) << "no order check";
    EXPECT_EQ(gold(), 0);
}

TEST_F(Purchase, OncePaidBackNeitherCancelsNorOffersTo)
{
    openStore();
    orderAndAwaitPayment();
    {
        const std::scoped_lock holdUpTheCheck(mutex);
        java->endPayment(0);
        Lines reports;
        ASSERT_TRUE(waitUntil([&] {
            // Each look consumes the lines it returns, so they are gathered until both are there.
            std::ranges::copy(java->news("analytics.log"), std::back_inserter(reports));
            return reports.size() == 2;
        })) << "paid, and the order check begun";
        EXPECT_THAT(reports, ElementsAre(payReport("成功"), StartsWith("event 14 充值")));
        EXPECT_EQ(textOf("LoadingText"), kAwaitingPayment);
        EXPECT_FALSE(shown(kCancelKey));
        shot("purchase-delivering");
        press(kBack);
        // The same cancel without the key, to show that the purchase itself refuses it and not
        // just the hint.
        TransmitStorePay::getInstance()->CancelRequestPay();
        runSeconds(1);
        EXPECT_EQ(textOf("LoadingText"), kAwaitingPayment);

        // Long enough for the hint to time out. The purchase goes on without it, and the Enter
        // below brings the hint back instead of starting a second order.
        runSeconds(30);
        ASSERT_FALSE(shown("LoadingText")) << "timed out";
        press(kEnter);
        EXPECT_EQ(textOf("LoadingText"), kAwaitingPayment) << "brought back";
        EXPECT_FALSE(shown(kCancelKey));
        press(kBack);
        runSeconds(1);
        // Back is swallowed by the hint even when it offers no cancel; otherwise it would reach
        // the lobby's quit prompt behind the store.
        EXPECT_EQ(backBehind, 0);
    }
    EXPECT_EQ(outcome(), "支付成功");
    EXPECT_EQ(gold(), 2);
    // One payment in all, although Enter was pressed twice.
    EXPECT_EQ(payments(), Lines{"pay {number=C1002, orderid=A7}"});
    EXPECT_EQ(java->news("analytics.log"), Lines{}) << "no cancel";
}

TEST_F(Purchase, TheLateSuccessOfACancelledPaymentCreditsItsOwnOrderOnceAndNoOther)
{
    openStore();
    // P1 goes to the first order alone. Later ones get A7, so the check at the end shows which
    // order was credited.
    nextOrders = {R"({"code":0,"data":{"orderid":"P1"}})"};
    orderAndAwaitPayment();
    press(kBack);
    EXPECT_EQ(outcome(), "FAIL:取消支付");
    press(kEnter);
    // The provider has not yet said how the cancelled payment ended, so a second one is refused.
    // By then its order has already been requested, as the list of requests below shows.
    EXPECT_THAT(outcome(), StartsWith("FAIL:上一笔支付尚未结束"));

    java->endPayment(0); // the provider took the money after all
    EXPECT_EQ(outcome(), "您购买的月卡已到账");
    EXPECT_EQ(gold(), 2);
    // The provider repeats its success; the gold must stay at 2.
    java->endPayment(0);
    runSeconds(1);
    EXPECT_FALSE(shown(kMessage)) << "a second word of it gives nothing more";

    orderAndAwaitPayment();
    java->endPayment(1, "余额不足");
    EXPECT_EQ(outcome(), "FAIL:余额不足");
    // In order: the cancelled purchase, the one refused while that payment was open, the check of
    // P1 after its late success, and the last purchase, which failed and so has no check.
    EXPECT_THAT(received(), ElementsAre(HasSubstr("propid=1002"), HasSubstr("propid=1002"), EndsWith("orderid=P1"),
                                        HasSubstr("propid=1002")));
    EXPECT_EQ(java->news("analytics.log"), (Lines{payReport("取消"), payReport("商城支付错误:余额不足")}))
        << "one report for each payment";
    EXPECT_EQ(gold(), 2);
    EXPECT_THAT(PaidOrders::getInstance()->outstanding(), ElementsAre(Field(&PaidOrder::orderId, "P1")))
        << "until the server has stored its credit";
    // The credit is now in the stored record, so P1 need not be remembered any longer.
    storeTheRecord();
    EXPECT_EQ(PaidOrders::getInstance()->outstanding(), std::vector<PaidOrder>{});
}

TEST_F(Purchase, APurchaseBegunAfterACancelTakesNoOrderButItsOwn)
{
    cancelAndBuyTheBag(false);
    EXPECT_THAT(java->news("analytics.log"), Contains(payReport("成功", 1003)));
}

TEST_F(Purchase, APaymentThatOutlastsItsHintIsStillCreditedForItsOwnProduct)
{
    openStore();
    orderAndAwaitPayment();
    // Just past the time after which the hint goes away by itself, with the payment still open.
    runSeconds(31);
    EXPECT_FALSE(shown("LoadingText"));

    press(kRight);
    EXPECT_EQ(focus(), "Button_YiDaiJinDou_Price");
    // Enter on the bag shows the hint of the open payment and orders nothing. The success that
    // follows must bring the month card's 2 gold, whatever has the focus.
    press(kEnter);
    EXPECT_EQ(textOf("LoadingText"), kAwaitingPayment);
    java->endPayment(0);
    EXPECT_EQ(outcome(), "支付成功");
    EXPECT_EQ(gold(), 2);
    EXPECT_EQ(received().size(), 2U) << "one order and its check";
}

TEST_F(Purchase, AnOrderReadJustBeforeThePlayerBuysAgainIsNotTakenForTheNewPurchase)
{
    cancelAndBuyTheBag(true);
}

TEST_F(Purchase, OnceItsOutcomeIsKnownBackNeitherCancelsNorReportsAgain)
{
    openStore();
    // Presses back in two successive frames after the result is known: with 1 no further frame
    // runs before the key, with 2 one more does. Neither moment may turn a known result into a
    // cancel or report it twice.
    for (const int framesLater : {1, 2}) {
        answerWith(R"({"code":1001,"message":"已下架"})");
        press(kEnter);
        untilRead("已下架");
        runFrames(framesLater - 1);
        press(kBack);
        EXPECT_EQ(outcome(), "FAIL:已下架") << framesLater;
        EXPECT_FALSE(shown(kMessage)) << "one report";

        // Different in each round, so that the wait below cannot be satisfied by the result left
        // over from the round before.
        const std::string reason = fmt::format("余额不足{}", framesLater);
        answerWith(kIssued);
        orderAndAwaitPayment();
        java->endPayment(1, reason);
        ASSERT_TRUE(waitUntil([&] { return CellThirdPay::getInstance()->getPayResultInfo() == reason; }));
        runFrames(framesLater - 1);
        press(kBack);
        EXPECT_EQ(outcome(), "FAIL:" + reason) << framesLater;
        EXPECT_FALSE(shown(kMessage)) << "one report";
        EXPECT_EQ(java->news("analytics.log"), Lines{payReport("商城支付错误:" + reason)});
    }
    EXPECT_EQ(backBehind, 0);
}

TEST_F(Purchase, OncePaidBackOnAHintThatCameUpAfreshReachesNothingBehindIt)
{
    openStore();
    orderAndAwaitPayment();
    {
        const std::scoped_lock holdUpTheCheck(mutex);
        // The hint runs out while the payment is open. The success then raises a new one, which
        // has to follow the rules of a paid purchase from the start: no cancel key, and back goes
        // no further.
        runSeconds(31);
        ASSERT_FALSE(shown("LoadingText")) << "timed out while paying";
        java->endPayment(0);
        ASSERT_TRUE(waitUntil([] { return shown("LoadingText"); }));
        EXPECT_EQ(textOf("LoadingText"), kAwaitingPayment);
        EXPECT_FALSE(shown(kCancelKey));
        press(kBack);
        runSeconds(1);
        EXPECT_EQ(backBehind, 0);
        // Back has not closed the store either.
        EXPECT_TRUE(shown("Store_TextGold"));
    }
    EXPECT_EQ(outcome(), "支付成功");
    EXPECT_EQ(gold(), 2);
}

TEST_F(Purchase, AnOrderPaidAndNotConfirmedIsCheckedAgainUntilItIsCreditedOrRefused)
{
    openStore();
    PaidOrders& paid = *PaidOrders::getInstance();
    // Asks again and tells whether exactly one request came of it. Since received() empties the
    // list on each look, earlier requests have to be cleared before the first call.
    const auto checkAgain = [&] {
        paid.checkAgain();
        runSeconds(1);
        return waitUntil([&] { return received().size() == 1; }, 2);
    };

    answerWith(kIssued, "<html>502 Bad Gateway</html>");
    orderAndAwaitPayment();
    java->endPayment(0);
    EXPECT_EQ(outcome(), "FAIL:订单服务器应答无效，已支付的订单将在下次登录时再次确认");
    received();
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(paid.outstanding().size(), 1U) << "kept on the device";

    // An answer that cannot be read decides nothing, so the order stays for the next time.
    ASSERT_TRUE(checkAgain()) << "still no answer";
    EXPECT_EQ(paid.outstanding().size(), 1U);
    answerWith(kIssued, kConfirmed);
    ASSERT_TRUE(checkAgain());
    ASSERT_TRUE(waitUntil([] { return shown(kMessage); }));
    EXPECT_EQ(textOf(kMessage), "您购买的月卡已到账");
    EXPECT_EQ(gold(), 2);
    // The record in play now marks the order as credited, so no second check goes out, even though
    // the order is kept until the record is stored.
    EXPECT_FALSE(checkAgain()) << "nothing left to ask about";
    press(kEnter);
    storeTheRecord();
    EXPECT_EQ(paid.outstanding(), std::vector<PaidOrder>{});

    // Code 1003 says that the order is unknown. It is final: the box promises no further check and
    // the order is dropped.
    answerWith(R"({"code":0,"data":{"orderid":"A8"}})", R"({"code":1003,"message":"订单不存在"})");
    orderAndAwaitPayment();
    java->endPayment(0);
    EXPECT_EQ(outcome(), "FAIL:订单不存在");
    EXPECT_EQ(paid.outstanding(), std::vector<PaidOrder>{}) << "unknown to the order server, so dropped";
    EXPECT_EQ(gold(), 2);
}

TEST_F(Purchase, AnOrderThatTheServerMayConfirmLaterIsKeptUntilItDoesAndCreditedOnce)
{
    openStore();
    PaidOrders& paid = *PaidOrders::getInstance();
    // The record from before any credit. Logging in with it plays a game server that never stored
    // the purchase, so each round begins again at 0 gold.
    const PlayerGameData record = GameData::getInstance()->playerRecord;
    // Refusals that may pass: service down, signature rejected, not paid yet. The order outlives
    // each of them, unlike one that the server does not know.
    const std::pair<std::string, std::string> notYet[] = {
        {R"({"code":1004,"message":"订单服务暂时不可用"})", "订单服务暂时不可用"},
        {R"({"code":1001,"message":"签名错误"})", "签名错误"},
        {R"({"code":2001,"message":"订单尚未支付"})", "订单尚未支付"},
    };
    int credited = 0;
    for (const auto& [answer, reason] : notYet) {
        const std::string orderId = fmt::format("N{}", ++credited);
        // fmt turns doubled braces into single ones, so the first round answers
        // {"code":0,"data":{"orderid":"N1"}}. A new number in each round keeps the credit mark of
        // one order from covering the next.
        answerWith(fmt::format(R"({{"code":0,"data":{{"orderid":"{}"}}}})", orderId), answer);
        orderAndAwaitPayment();
        java->endPayment(0);
        EXPECT_EQ(outcome(), fmt::format("FAIL:{}，已支付的订单将在下次登录时再次确认", reason));
        EXPECT_EQ(paid.outstanding().size(), 1U) << reason;

        EXPECT_EQ(logInAs(0, record), 1) << "asked again after a login";
        // Makes sure that the refusal has been read before the next line looks at whether the
        // order survived it.
        untilRead(reason);
        EXPECT_EQ(paid.outstanding().size(), 1U) << "and still kept: " << reason;
        EXPECT_EQ(gold(), 0);

        answerWith(kIssued, kConfirmed);
        EXPECT_EQ(logInAs(0, record), 1);
        ASSERT_TRUE(waitUntil([] { return shown(kMessage); })) << reason;
        EXPECT_EQ(textOf(kMessage), "您购买的月卡已到账");
        press(kEnter);
        EXPECT_EQ(gold(), 2) << reason;
        // Credited but not yet stored: the order still waits, yet asking about it again could pay
        // twice, so no request may go out.
        paid.checkAgain();
        EXPECT_FALSE(waitUntil([&] { return checkRequests() > 0; }, 1)) << "the record in play holds its credit";
        EXPECT_EQ(gold(), 2);
        storeTheRecord();
        EXPECT_EQ(paid.outstanding(), std::vector<PaidOrder>{});
    }
}

TEST_F(Purchase, APaidOrderWaitsForThePlayerWhoPaidIt)
{
    openStore();
    constexpr int kPayer = 100'001;
    constexpr int kOther = 100'002;
    const PlayerGameData payersRecord{.gold = 40};
    // Set before the purchase, because the order is kept for the player who is logged in when it
    // is made.
    GameData::getInstance()->numid = kPayer;
    GameData::getInstance()->playerRecord = payersRecord;
    answerWith(kIssued, "");
    orderAndAwaitPayment();
    java->endPayment(0);
    EXPECT_THAT(outcome(), EndsWith("再次确认"));
    received();

    answerWith(kIssued, kConfirmed);
    // The server would confirm the order now, so it is the different player alone that holds the
    // check back.
    EXPECT_EQ(logInAs(kOther, {.gold = 7}), 0);
    EXPECT_EQ(gold(), 7) << "another player on the same device gets nothing";
    EXPECT_EQ(PaidOrders::getInstance()->outstanding().size(), 1U);

    EXPECT_EQ(logInAs(kPayer, payersRecord), 1);
    ASSERT_TRUE(waitUntil([] { return shown(kMessage); }));
    EXPECT_EQ(textOf(kMessage), "您购买的月卡已到账");
    // The payer's own 40 and the 2 of the month card.
    EXPECT_EQ(gold(), 42);
}

TEST_F(Purchase, AnOrderIsAskedAboutAfterEveryLoginUntilTheOrderServerAnswersWhateverTheDevicesClockSays)
{
    openStore();
    answerWith(kIssued, "");
    orderAndAwaitPayment();
    java->endPayment(0);
    EXPECT_THAT(outcome(), EndsWith("再次确认"));
    received();

    // A month later, years later, and on a clock that has not been set since a power cut; with no answer, and with one
    // that the order is not paid yet.
    constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;
    // Read before the clock is replaced, so the three shifts all count from the real time of the
    // payment.
    const std::int64_t paid = vela2d::WallClock::milliseconds();
    // About a month and ten years ahead, then some 55 years back, which puts the clock before the
    // payment. An order that expired by age, or was skipped for a date in the future, would fail
    // one of these.
    for (const std::int64_t later : {31 * kDay, 3650 * kDay, -20'000 * kDay}) {
        vela2d::WallClock::setSource([=] { return paid + later; });
        for (const char* answer : {"", R"({"code":2001,"message":"订单尚未支付"})"}) {
            answerWith(kIssued, answer);
            // The empty record carries no credit mark, so one check is due at each of the six
            // logins.
            EXPECT_EQ(logInAs(0, {}), 1) << later;
            untilRead(answer);
            EXPECT_EQ(PaidOrders::getInstance()->outstanding().size(), 1U) << later;
        }
    }
    answerWith(kIssued, kConfirmed);
    EXPECT_EQ(logInAs(0, {}), 1);
    ASSERT_TRUE(waitUntil([] { return shown(kMessage); }));
    EXPECT_EQ(textOf(kMessage), "您购买的月卡已到账");
    EXPECT_EQ(gold(), 2);
    // The source is static, so it is cleared here to keep the last shift out of the tests that
    // follow.
    vela2d::WallClock::setSource({});
}

TEST_F(Purchase, HoweverManyOrdersWaitEachIsCreditedOnceAndNoMoreWaitThanTheRecordCanMark)
{
    openStore();
    PaidOrders& paid = *PaidOrders::getInstance();
    // Buys the month card under the order number W1, W2 and so on. answerWith() leaves the check
    // confirmed, so each purchase ends with its credit in the record and the order waiting for
    // that record to be stored.
    const auto buy = [&](int order) {
        answerWith(fmt::format(R"({{"code":0,"data":{{"orderid":"W{}"}}}})", order));
        orderAndAwaitPayment();
        java->endPayment(0);
        return outcome();
    };

    // The game server stores none of their saves meanwhile.
    for (int order = 1; order <= 9; ++order)
        ASSERT_EQ(buy(order), "支付成功");
    EXPECT_EQ(gold(), 9 * 2);
    EXPECT_EQ(paid.outstanding().size(), 9U);
    received();
    // Nine orders wait, but each has its mark in the record, so a login asks about none of them
    // and adds no gold.
    EXPECT_EQ(logInAs(0, GameData::getInstance()->playerRecord), 0) << "the record holds the credit of all nine";
    EXPECT_EQ(gold(), 9 * 2);

    const int most = static_cast<int>(PaidOrders::kMostWaiting);
    for (int order = 10; order <= most; ++order)
        ASSERT_EQ(buy(order), "支付成功");
    received();
    java->news();
    // One purchase beyond the limit is turned away before an order is requested. A further waiting
    // order might find no room for its mark, and without a mark it could be credited twice.
    press(kEnter);
    runSeconds(0.5f);
    shot("purchase-too-many-waiting");
    EXPECT_EQ(outcome(), "FAIL:之前购买的商品仍在确认中,请稍后再试");
    EXPECT_EQ(received(), Lines{}) << "no order is asked for";
    EXPECT_EQ(payments(), Lines{});
    EXPECT_EQ(gold(), most * 2);

    storeTheRecord();
    // A single stored record settles all of them together, which makes room for the next purchase.
    EXPECT_EQ(paid.outstanding(), std::vector<PaidOrder>{});
    EXPECT_EQ(buy(most + 1), "支付成功") << "once the server holds their credit";
    EXPECT_EQ(gold(), (most + 1) * 2);
    const PlayerGameData& record = GameData::getInstance()->playerRecord;
    // W(most + 1) is the newest mark, and with none waiting only the last kCreditedOrdersKept
    // remain. If the limit were 20 and 8 were kept, W21 would be the newest, W14 the oldest still
    // there and W13 the first one gone.
    EXPECT_FALSE(record.holdsCreditOf(fmt::format("W{}", most + 1 - PlayerGameData::kCreditedOrdersKept)))
        << "none waits, so the oldest marks go";
    EXPECT_TRUE(record.holdsCreditOf(fmt::format("W{}", most + 2 - PlayerGameData::kCreditedOrdersKept)));
}

TEST(PaidOrderMarks, TheLongestRecordWithTheMarksOfAllOrdersThatMayWaitIsOneThatTheServerStores)
{
    // Fills the fields with their longest values, so that the length measured at the end is the
    // worst case. A new field that takes up room in the text has to be added here too, or the
    // limit is no longer tested.
    PlayerGameData longest{.gold = std::numeric_limits<int>::max(),
                           .progressText = std::string(GameData::kProgressLength, '3'),
                           .lastFreeSpinDay = 31,
                           .saveCount = std::numeric_limits<int>::max()};
    for (int PlayerGameData::*level :
         {&PlayerGameData::tamsuLevel, &PlayerGameData::zhuZhuXiaLevel, &PlayerGameData::daShengLevel,
          &PlayerGameData::gunLevel, &PlayerGameData::armorLevel, &PlayerGameData::grenadeLevel,
          &PlayerGameData::rocketLevel, &PlayerGameData::baseWeaponLevel, &PlayerGameData::baseLifeLevel,
          &PlayerGameData::baseLeafLevel, &PlayerGameData::baseTeamLevel})
        longest.*level = PlayerGameData::highestOf(level);
    std::vector<std::string> waiting;
    // Each order joins the waiting list before its credit is noted, so the marks of the earlier
    // ones may not be dropped to make room.
    for (std::size_t order = 0; order < PaidOrders::kMostWaiting; ++order) {
        waiting.push_back(std::to_string(order));
        longest.noteCreditOf(waiting.back(), waiting);
    }
    // Reading the text back must give the same record. Otherwise a value cut down or a mark lost
    // on the way would make the text look shorter than it has to be.
    ASSERT_EQ(PlayerGameData::fromText(longest.toText()), longest);
    EXPECT_LE(longest.toText().size(), Protocol::V10::ToolMobile::NoticeAward::kMaxText2);
}

TEST_F(Purchase, ADeviceThatCannotWriteStillCreditsThePurchaseInPlayOnce)
{
    openStore();
    orderAndAwaitPayment();
    {
        // Keeps the game's key-value file locked for this block, so the paid order cannot be
        // written down. The player is present and has paid, and therefore gets the credit all the
        // same.
        const LockedDatabase full(data.path() + "/" + vela2d::KeyValueStore::kFileName);
        java->endPayment(0);
        EXPECT_EQ(outcome(), "支付成功");
        EXPECT_EQ(gold(), 2);
        EXPECT_EQ(PaidOrders::getInstance()->outstanding(), std::vector<PaidOrder>{}) << "nothing could be kept";
    }
    // The file can be written again by now. With nothing kept there is nothing to ask about, and
    // the credit given above must not come a second time.
    PaidOrders::getInstance()->checkAgain();
    runSeconds(1);
    EXPECT_EQ(gold(), 2);
}
