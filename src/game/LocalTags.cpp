#include "game/LocalTags.h"

#include "game/PairText.h"
#include "platform/StringUtils.h"
#include "platform/SysFunc.h"

#include <fmt/format.h>

#include <chrono>

using PairText::leadingNumber;

namespace {

constexpr const char* kUpdateTimeTag = "UPDATE_TIME";
constexpr const char* kRegisterTimeTag = "REGISTER_TIME";
constexpr const char* kDailyCounters[] = {"TODAY_SERIES_LOSE_PAN_COUNT", "TODAY_PAN_COUNT", "TODAY_BREAK_COUNT",
                                          "TODAY_RELINK_COUNT", "TODAY_PAY_COUNT"};

std::optional<std::chrono::sys_days> calendarDay(const Date& date)
{
    // The calendar's types are narrow, and would wrap a wild number round into a plausible one.
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        return std::nullopt;
    const std::chrono::year_month_day day = std::chrono::year(date.year) / date.month / date.day;
    return day.ok() ? std::optional<std::chrono::sys_days>(day) : std::nullopt;
}

} // namespace

bool LocalTags::getLocalTagStr(const std::string& key, std::string& text) const
{
    const auto tag = localTags.find(key);
    if (tag == localTags.end())
        return false;
    text = tag->second;
    return true;
}

bool LocalTags::getLocalTagCnt(const std::string& key, int& count) const
{
    std::string text;
    if (!getLocalTagStr(key, text))
        return false;
    count = leadingNumber(text);
    return true;
}

int LocalTags::addLocalTagCnt(const std::string& key, int amount)
{
    const int count = leadingNumber(localTags[key]) + amount;
    localTags[key] = std::to_string(count);
    return count;
}

bool LocalTags::getTagDate(const std::string& key, Date& date) const
{
    std::string text;
    getLocalTagStr(key, text);
    const std::vector<std::string> parts = vela2d::StringUtils::stovs(text, "#");
    if (parts.size() != 3)
        return false;
    const Date stored{leadingNumber(parts[0]), leadingNumber(parts[1]), leadingNumber(parts[2])};
    if (!calendarDay(stored))
        return false;
    date = stored;
    return true;
}

void LocalTags::setTagUpdateTime()
{
    setToToday(kUpdateTimeTag);
}

void LocalTags::setRegisterTime()
{
    setToToday(kRegisterTimeTag);
}

bool LocalTags::needClearTodayTags() const
{
    Date updated;
    return getTagDate(kUpdateTimeTag, updated) && getTodayDiffDays(updated) != 0;
}

void LocalTags::clearTodayTags()
{
    for (const char* counter : kDailyCounters)
        localTags[counter] = "0";
}

int LocalTags::getAbsDays(const Date& date)
{
    const auto day = calendarDay(date);
    return day ? static_cast<int>((*day - *calendarDay({1, 1, 1})).count()) : 0;
}

int LocalTags::getTodayDiffDays(const Date& date)
{
    const auto now = quxanta::SysFunc::now();
    if (!now || !calendarDay(date))
        return 0;
    return std::abs(getAbsDays({now->year, now->month, now->day}) - getAbsDays(date));
}

void LocalTags::setToToday(const std::string& key)
{
    if (const auto now = quxanta::SysFunc::now())
        localTags[key] = fmt::format("{}#{}#{}", now->year, now->month, now->day);
}
