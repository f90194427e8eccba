#include "server/Catalogue.h"
#include "support/DrivenGame.h"
#include "support/Paths.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <filesystem>

using support::DrivenGame;
using testing::HasSubstr;

namespace {

void shot(DrivenGame& game, const std::string& name)
{
    std::filesystem::create_directories(support::buildDir() + "/shots");
    game.command("shot " + support::buildDir() + "/shots/" + name + ".png");
}

} // namespace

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
