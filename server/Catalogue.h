#pragma once

#include <array>
#include <string_view>

namespace server {

/// A product of the store.
struct Offer {
    int id;
    int yuan;
    int gold;              ///< What the game credits on delivery, before its own bonus on the larger packs.
    std::string_view code; ///< Also names its picture.
    std::string_view name;
    std::string_view description;
};

constexpr int kMonthCardId = 1001;
constexpr int kMonthCardDays = 30;
constexpr int kMonthCardDailyGold = 100;

/// The store knows its products by their order: month card, bag, box, barrel.
constexpr std::array<Offer, 4> kCatalogue{{
    {kMonthCardId, 25, 1000, "card", "月卡", "立即得到1000金豆，以后30天每天再送100金豆"},
    {1002, 6, 600, "bag", "一袋金豆", "还没有露露？买一袋就送"},
    {1003, 30, 3000, "box", "一箱金豆", "额外赠送10%金豆"},
    {1004, 68, 6800, "barrel", "一桶金豆", "额外赠送20%金豆"},
}};

} // namespace server
