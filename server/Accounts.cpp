/*
 * Keeps players in one database table, a row for each device, and changes it through single SQL
 * statements. `logIn` yields the `numid` by which the other operations find the row. The month
 * card is two day numbers in that row: `grantMonthCard` moves its end, and `payMonthCard` adds
 * gold for a day and marks that day as paid.
 */
#include "server/Accounts.h"

#include "engine/core/WallClock.h"
#include "server/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace server {
namespace {

constexpr int kFirstNumid = 100001;
constexpr int kSecondsPerDay = 24 * 60 * 60;

/// A device always gets the same name, and two devices seldom share one.
std::string nickNameFor(std::string_view deviceId)
{
    constexpr std::array kTempers{"勇敢的", "快乐的", "机灵的", "闪亮的", "淘气的", "威风的", "好奇的", "贪吃的"};
    constexpr std::array kCreatures{"毛毛虫", "小瓢虫", "萤火虫", "小蜗牛", "独角仙", "小蜜蜂", "金龟子", "小蚱蜢"};
    const std::size_t hash = std::hash<std::string_view>()(deviceId);
    // Quotient and remainder pick independently among 64 names: a hash of 83 gives temper 83 % 8 =
    // 3 and creature 83 / 8 % 8 = 2.
    return std::string(kTempers[hash % kTempers.size()]) + kCreatures[hash / kTempers.size() % kCreatures.size()];
}

} // namespace

Accounts::Accounts(Database& database) : database(database)
{
    database.run(R"(CREATE TABLE IF NOT EXISTS accounts (
        numid     INTEGER PRIMARY KEY,
        device    TEXT NOT NULL UNIQUE,
        nickname  TEXT NOT NULL,
        record    TEXT NOT NULL DEFAULT '',
        card_ends INTEGER NOT NULL DEFAULT 0, -- the first day without the month card
        card_paid INTEGER NOT NULL DEFAULT 0  -- the last day on which it paid
    ))");
}

Account Accounts::logIn(std::string_view deviceId)
{
    // The unique device makes a repeated login insert nothing. In an empty table `max` is null, so
    // the first number is used.
    database.run("INSERT OR IGNORE INTO accounts (numid, device, nickname) "
                 "SELECT coalesce(max(numid) + 1, ?), ?, ? FROM accounts",
                 {kFirstNumid, deviceId, nickNameFor(deviceId)});
    const Database::Row row = database.run("SELECT numid, nickname FROM accounts WHERE device = ?", {deviceId}).at(0);
    return {.numid = std::stoi(row[0]), .userId = fmt::format("tv{}", row[0]), .nickName = row[1]};
}

PlayerGameData Accounts::load(int numid)
{
    // An unknown `numid` gives a default record, not an error.
    PlayerGameData record;
    for (const Database::Row& row : database.run("SELECT record FROM accounts WHERE numid = ?", {numid}))
        record.readText(row[0]);
    return record;
}

void Accounts::save(int numid, const PlayerGameData& record)
{
    database.run("UPDATE accounts SET record = ? WHERE numid = ?", {record.toText(), numid});
}

void Accounts::grantMonthCard(int numid, int day)
{
    // On day 100, a card ending on day 110 is lengthened from 110, while one that ended on day 90
    // starts from 100.
    database.run("UPDATE accounts SET card_ends = max(card_ends, card_paid + 1, ?) + ? WHERE numid = ?",
                 {day, kMonthCardDays, numid});
}

std::optional<int> Accounts::payMonthCard(int numid, int day)
{
    PlayerGameData record = load(numid);
    // Capped before the addition, so the sum stops at `INT_MAX` and cannot overflow.
    record.gold = std::min(record.gold, INT_MAX - kMonthCardDailyGold) + kMonthCardDailyGold;
    // Check and payment are one statement, so a second call on the same day changes nothing. With
    // an end of 130, day 100 answers 29.
    const auto paid =
        database.run("UPDATE accounts SET record = ?1, card_paid = ?2 "
                     "WHERE numid = ?3 AND card_paid < ?2 AND ?2 < card_ends RETURNING card_ends - ?2 - 1",
                     {record.toText(), day, numid});
    if (paid.empty())
        return std::nullopt;
    return std::stoi(paid[0][0]);
}

int Accounts::today()
{
    // The offset is added before dividing, so days change at local midnight: 20:00 UTC at eight
    // hours east already counts as the next day.
    return static_cast<int>((vela2d::WallClock::seconds() + vela2d::WallClock::localTime().tm_gmtoff) / kSecondsPerDay);
}

} // namespace server
