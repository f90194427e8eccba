#include "server/Catalogue.h"
#include "support/DrivenGame.h"
#include "support/LockedDatabase.h"
#include "support/Paths.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

using support::DrivenGame;
using testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

void shot(DrivenGame& game, const std::string& name)
{
    std::filesystem::create_directories(support::buildDir() + "/shots");
    game.command("shot " + support::buildDir() + "/shots/" + name + ".png");
}

/// The local server for the game and the player's record, and in place of its order server one that issues orders and
/// keeps the checks waiting until it is told to confirm them.
class SlowOrderServer {
public:
    SlowOrderServer() : web(server::Certificate::in(serverData.path()))
    {
        web.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (!request.path.ends_with("order_check"))
                return response.set_content(fmt::format(R"({{"code":0,"data":{{"orderid":"P{}"}}}})", ++issued),
                                            "application/json");
            ++checks;
            while (holding && !stopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content(busy ? R"({"code":1004,"message":"订单服务暂时不可用"})"
                                      : R"({"code":0,"message":"ok"})",
                                 "application/json");
        });
        web.start();

        std::filesystem::copy(local.configFolder(), config.path());
        std::string deployment = config.read("Deployment.xml");
        const std::string key = R"(key="ORDER_BASE_URL" value=")";
        const std::size_t start = deployment.find(key) + key.size();
        deployment.replace(start, deployment.find('"', start) - start, web.url("/"));
        config.write("Deployment.xml", deployment);
    }

    ~SlowOrderServer() { stopping = true; }

    std::vector<std::string> options() const { return {"--config", config.path()}; }

    support::TempDir serverData;
    support::ServerProcess local{serverData.path()};
    support::TempDir config;
    support::SecureWebServer web;
    std::atomic<int> issued = 0;
    std::atomic<int> checks = 0;
    std::atomic<bool> holding = true;
    std::atomic<bool> busy = false; ///< answers checks with the busy server's code
    std::atomic<bool> stopping = false;
};

/// What the server keeps of the one device.
PlayerGameData storedRecord(const SlowOrderServer& orders)
{
    return support::storedRecordIn(orders.serverData.path());
}

constexpr const char* kBox = "KW_MESSAGE_BOX_MESSAGE";

/// Runs the game at the real pace for that long, so that what it awaits from other processes has time to come.
void playFor(DrivenGame& game, std::chrono::seconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    game.await([&] { return std::chrono::steady_clock::now() >= end; });
}

/// From the lobby to the store, with the pointer on the box of gold.
void openTheStoreOnTheBox(DrivenGame& game)
{
    game.press("right up enter");
    game.await([&] { return game.textOf("Text_YiXiangJinDou_Desc") == server::kCatalogue[2].description; });
    game.press("right right");
}

void buyTheBox(DrivenGame& game)
{
    openTheStoreOnTheBox(game);
    game.press("enter");
}

/// From the launch until the order server is asked to confirm the payment, which it holds.
void buyTheBoxUntilItsCheck(DrivenGame& game, const SlowOrderServer& orders)
{
    game.enterLobby();
    buyTheBox(game);
    game.await([&] { return orders.checks == 1; });
}

const int kBoxGold = server::kCatalogue[2].gold * 11 / 10;

/// A launch that the box of gold, paid for before, greets with the box that tells of its credit.
void launchToItsCredit(const support::TempDir& data, const SlowOrderServer& orders, const std::string& picture)
{
    DrivenGame game(data.path(), orders.options());
    game.enterLobby();
    game.awaitShown(kBox);
    game.command("wait 0.5");
    shot(game, picture);
    EXPECT_EQ(game.textOf(kBox), "您购买的一箱金豆已到账");
    EXPECT_EQ(game.textOf("Main_TextGold"), std::to_string(kBoxGold));
    game.press("enter");
    game.await([&] { return storedRecord(orders).gold == kBoxGold; });
    EXPECT_EQ(game.quit(), 0);
}

/// A launch that credits nothing more, and has that gold, on the server too.
void launchToNothingMore(const support::TempDir& data, const SlowOrderServer& orders, int gold = kBoxGold,
                         const std::string& picture = {})
{
    DrivenGame game(data.path(), orders.options());
    game.enterLobby();
    playFor(game, 3s);
    if (!picture.empty())
        shot(game, picture);
    EXPECT_FALSE(game.shows(kBox));
    EXPECT_EQ(game.textOf("Main_TextGold"), std::to_string(gold));
    game.await([&] { return storedRecord(orders).gold == gold; });
    EXPECT_EQ(game.quit(), 0);
}

} // namespace

TEST(PurchaseJourney, APaymentIsCreditedOnceAfterAGameThatEndedBeforeItWasConfirmed)
{
    const support::TempDir data;
    SlowOrderServer orders;
    {
        DrivenGame game(data.path(), orders.options());
        buyTheBoxUntilItsCheck(game, orders);
        ::kill(game.processId(), SIGKILL);
        game.quit();
    }
    const support::TempDir older; // of the device, while it keeps the order
    support::copyFolder(data.path(), older.path());
    orders.holding = false;
    launchToItsCredit(data, orders, "paid-order-credited");
    EXPECT_EQ(orders.checks, 2);
    launchToNothingMore(data, orders);
    EXPECT_EQ(orders.checks, 2);

    // The copy still keeps the order, whose credit the record on the server holds already.
    support::copyFolder(older.path(), data.path());
    launchToNothingMore(data, orders);
    EXPECT_EQ(orders.checks, 2);
}

TEST(PurchaseJourney, APaymentWhoseCreditTheServerCouldNotStoreIsThereAtTheNextLaunch)
{
    const support::TempDir data;
    SlowOrderServer orders;
    {
        DrivenGame game(data.path(), orders.options());
        buyTheBoxUntilItsCheck(game, orders);
        const support::LockedDatabase storesNothing(orders.serverData.path() + "/server.db");
        orders.holding = false;
        game.awaitShown(kBox);
        EXPECT_EQ(game.textOf(kBox), "支付成功");
        EXPECT_EQ(game.textOf("Store_TextGold"), std::to_string(kBoxGold));
        playFor(game, 3s); // the server refuses its save once it has waited for the database in vain
        ::kill(game.processId(), SIGKILL);
        game.quit();
    }
    ASSERT_EQ(storedRecord(orders).gold, 0) << "the server kept nothing of it";
    launchToNothingMore(data, orders, kBoxGold, "unstored-credit-kept");
    launchToNothingMore(data, orders);
}

TEST(PurchaseJourney, NineBoxesBoughtWhileTheGameServerStoresNothingAreNineBoxesAtEachLaunch)
{
    constexpr int kBoxes = 9;
    const support::TempDir data;
    SlowOrderServer orders;
    orders.holding = false;
    {
        DrivenGame game(data.path(), orders.options());
        game.enterLobby();
        const support::LockedDatabase storesNothing(orders.serverData.path() + "/server.db");
        openTheStoreOnTheBox(game);
        for (int box = 1; box <= kBoxes; ++box) {
            game.press("enter");
            game.awaitShown(kBox);
            ASSERT_EQ(game.textOf(kBox), "支付成功") << box;
            game.press("enter");
            playFor(game, 3s); // until the server refuses the save, which it does not hold the link up for long
        }
        shot(game, "nine-boxes-unstored");
        EXPECT_EQ(game.textOf("Store_TextGold"), std::to_string(kBoxes * kBoxGold));
        EXPECT_EQ(game.quit(), 0);
    }
    ASSERT_EQ(storedRecord(orders).gold, 0) << "the server kept nothing of them";
    const support::TempDir older; // of the device, while it keeps all nine orders
    support::copyFolder(data.path(), older.path());

    launchToNothingMore(data, orders, kBoxes * kBoxGold, "nine-boxes-kept");
    launchToNothingMore(data, orders, kBoxes * kBoxGold);
    support::copyFolder(older.path(), data.path());
    launchToNothingMore(data, orders, kBoxes * kBoxGold);
    EXPECT_EQ(orders.checks, kBoxes) << "none was asked about again";
}

TEST(PurchaseJourney, APaymentThatABusyOrderServerCouldNotConfirmIsCreditedAfterTheNextLogin)
{
    const support::TempDir data;
    SlowOrderServer orders;
    orders.holding = false;
    orders.busy = true;
    {
        DrivenGame game(data.path(), orders.options());
        game.enterLobby();
        buyTheBox(game);
        game.awaitShown(kBox);
        game.command("wait 0.5");
        shot(game, "order-server-busy");
        EXPECT_EQ(game.textOf(kBox), "FAIL:订单服务暂时不可用，已支付的订单将在下次登录时再次确认");
        EXPECT_EQ(game.textOf("Store_TextGold"), "0");
        EXPECT_EQ(game.quit(), 0);
    }
    orders.busy = false;
    launchToItsCredit(data, orders, "busy-order-credited");
    launchToNothingMore(data, orders);
    EXPECT_EQ(orders.checks, 2);
}

TEST(PurchaseJourney, WhatIsBoughtIsThereAfterARestart)
{
    const support::TempDir data;
    const auto [card, bag, box, barrel] = server::kCatalogue;
    const int bought = card.gold + bag.gold + box.gold * 11 / 10 + barrel.gold * 12 / 10;
    {
        DrivenGame game(data.path());
        game.enterLobby();
        game.press("right up enter");
        game.await([&] { return game.textOf("Text_YiTongJinDou_Desc") == barrel.description; });
        for (int product = 0; product < 4; ++product) {
            game.press("enter");
            shot(game, "paying");
            game.awaitShown("KW_MESSAGE_BOX_MESSAGE");
            ASSERT_EQ(game.textOf("KW_MESSAGE_BOX_MESSAGE"), "支付成功");
            game.press(game.shows("huode_tamsu") ? "enter enter right" : "enter right");
        }
        EXPECT_EQ(game.textOf("Store_TextGold"), std::to_string(bought));
        EXPECT_EQ(game.quit(), 0);
    }

    DrivenGame game(data.path());
    game.enterLobby();
    game.awaitShown("KW_JinDouAward");
    game.command("wait 1");
    shot(game, "month-card-award");
    EXPECT_EQ(game.textOf("Main_TextGold"), std::to_string(bought + server::kMonthCardDailyGold));
    game.press("enter up up enter");
    EXPECT_EQ(game.textOf("Text_TamsuLv"), "1");

    const std::string analytics = data.read("analytics.log");
    for (const char* report :
         {"isUserNew=1", "login\t0\t1\t", "购买结果,成功", "orderId,1004;", "isUserNew=0", "login\t0\t0\t"})
        EXPECT_THAT(analytics, HasSubstr(report));
}
