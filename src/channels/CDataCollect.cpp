/*
 * Measures sessions, logins, scene loads and counted values, and passes them on through the
 * inherited event calls and pushDatas. Start, resume and close form a cycle: a start settles what
 * the last run left in storage and then resumes, a resume notes the second of the day, and a close
 * reports the time since and flushes the range counts. Durations within a run use millisecond
 * ticks, while the day's playing time uses the calendar and stored values, so that it outlives the
 * process. The enabled flag, renewed in sharedData, holds back the service's setup and the session
 * and login reports, but not the bookkeeping in storage.
 */
#include "channels/CDataCollect.h"

#include "CellManager/CellQXConfig.h"
#include "channels/SDKConfig.h"
#include "engine/core/WallClock.h"
#include "platform/StringUtils.h"
#include "platform/SysFunc.h"

#include <algorithm>
#include <cstdlib>

namespace quxanta {
namespace {

using std::to_string;
using vela2d::ValueMap;
using vela2d::StringUtils::stovs;

// What is kept on the device.
constexpr const char* kHasLoggedInKey = "TDKEY_FIRST_LOGIN";
constexpr const char* kIsUserNewKey = "TDKEY_FIRST_GAME";
constexpr const char* kSessionStartKey = "TDKEY_CLOCK";
constexpr const char* kDateKey = "TDKEY_DATE";
constexpr const char* kDaySecondsKey = "TDKEY_DAY_DURATION";
constexpr const char* kUnsentReportsKey = "TDKEY_SAVE_LOCAL";
constexpr const char* kLastSceneKey = "TDVALUE_SYSCLOSE_SCENE";
constexpr const char* kExitFlagKey = "程序异常退出";

// The exit flag. What the service calls an abnormal exit is a run that has been in the background.
constexpr const char* kBeenInBackground = "1";
constexpr const char* kRunning = "2";

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
constexpr int kUpdateIntervalMilliseconds = 30 * kMillisecondsPerSecond;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

// An empty stored text counts as missing.
std::string storedOr(const char* key, const char* fallback)
{
    const std::string text = SysFunc::LoadStorageData(key);
    return text.empty() ? fallback : text;
}

int secondOfDay(const SysFunc::Calendar& time)
{
    // 01:02:03 gives 3723.
    return (time.hour * 60 + time.minute) * 60 + time.second;
}

bool isLastMinuteOfDay(const SysFunc::Calendar& time)
{
    return time.hour == kLastHour && time.minute == kLastMinute;
}

} // namespace

CDataCollect* CDataCollect::sharedData(Text tag, bool existingOnly, Text analyticsId)
{
    static CDataCollect* collector = nullptr;
    // This way out neither creates the collector nor renews its enabled flag.
    if (existingOnly)
        return collector;
    // Released from its owner on purpose: it is kept for the life of the process. The arguments of
    // later calls have no effect.
    if (!collector)
        collector = CreateDataCollect(tag, analyticsId).release();
    // Looked up at every such call, so an id that is configured later still switches reporting on.
    collector->enabled = !SDKConfig::getInstance()->getQXTalkingDataId().empty();
    return collector;
}

std::unique_ptr<CDataCollect> CDataCollect::CreateDataCollect(Text /*tag*/, Text /*analyticsId*/)
{
    auto collector = std::make_unique<CDataCollect>();
    collector->initPlugin();
    return collector;
}

int CDataCollect::getTickCount()
{
    const std::int64_t now = vela2d::WallClock::milliseconds();
    // Rounding down to the full second makes the first answer 0 to 999 rather than 0. Counting
    // from a base near the start also keeps the value within an int for over 24 days.
    if (!tickBase)
        tickBase = now - now % kMillisecondsPerSecond;
    return static_cast<int>(now - *tickBase);
}

/// Holds even when the count has wrapped around, as it does on a box that is never switched off.
int CDataCollect::millisecondsSince(int tick)
{
    // Unsigned subtraction wraps as the count does: from 2147483000 to -2147483296 is 1000
    // milliseconds. A span of more than about 24 days comes out negative.
    return static_cast<int>(static_cast<unsigned>(getTickCount()) - static_cast<unsigned>(tick));
}

void CDataCollect::onAppStart(Text /*tag*/, Text appId, Text areaId, Text channelName, Text /*key*/)
{
    vela2d::writeLog("tk", "CDataCollect::onAppStart");
    openGameTick = getTickCount();
    // The new-user mark is read here, before the end of this method clears it.
    if (enabled)
        onInitQX(appId, channelName, areaId, storedOr(kIsUserNewKey, "1"), CellQXConfig::getInstance()->getTvMode());
    // A run that was never in the background leaves the other value, and the next start skips
    // this. With nothing stored, the fallback takes the branch as well.
    if (storedOr(kExitFlagKey, kBeenInBackground) == kBeenInBackground) {
        reportAbnormalExit();
        SendTKLocal();
    }
    // Set only after the last run's flag has been judged, which it overwrites.
    SysFunc::SaveStorageData(kExitFlagKey, kRunning);
    onAppResume();
    SaveIntData(kIsUserNewKey, 0);
}

void CDataCollect::reportAbnormalExit()
{
    const ValueMap values{{"程序异常退出", "场景_" + storedOr(kLastSceneKey, "DEF")}};
    pushDatas("异常统计", values);
    onCustomTimesEveQX("80660", "程序异常退出", values);
}

void CDataCollect::onAppResume()
{
    // A device that cannot tell the time leaves the day's clock and date as they were.
    const std::optional<SysFunc::Calendar> now = SysFunc::now();
    if (!now)
        return;
    SaveIntData(kSessionStartKey, isLastMinuteOfDay(*now) ? 0 : secondOfDay(*now));
    // Month and day take two digits each, so two different days cannot give the same number.
    const std::string date = to_string(now->year * 10000 + now->month * 100 + now->day);
    // The day's total survives restarts on the same date and begins again at the first resume on
    // another.
    if (date != SysFunc::LoadStorageData(kDateKey)) {
        SaveIntData(kDaySecondsKey, 0);
        SysFunc::SaveStorageData(kDateKey, date);
    }
}

void CDataCollect::onAppClose()
{
    vela2d::log("TalkingDataQX onAppClose CDataCollect::onAppClose");
    if (enabled)
        reportSession();
    // The flag and the range counts are looked after even when reporting is disabled.
    SysFunc::SaveStorageData(kExitFlagKey, kBeenInBackground);
    flushRanges();
}

void CDataCollect::reportSession()
{
    const ValueMap version{{"版本号", SysFunc::GetBundleVersion()}};
    // The lower bound catches a span too long for the tick count. Minutes are whole: 150000
    // milliseconds count as 2.
    const int minutes = std::max(0, millisecondsSince(openGameTick)) / kMillisecondsPerMinute;
    onCustomNumberEveQX("80020", "单次游戏时长(分)", to_string(minutes), version);
    onCustomNumberEveQX("80021", "单次游戏盘数", to_string(gamesCount), version);
    // The next report then covers only what comes after this one.
    resetOpenGameTimeCount();

    const std::optional<SysFunc::Calendar> now = SysFunc::now();
    // Zero if the clock now stands before the stored start, or cannot be read. From 36000 to 36900
    // is 900 seconds; with 600 stored, the day comes to 1500. The start is not moved here, so a
    // resume must come between two closes or the same time is added twice.
    const int played = now ? std::max(0, secondOfDay(*now) - LoadIntData(kSessionStartKey)) : 0;
    const int playedToday = LoadIntData(kDaySecondsKey) + played;
    SaveIntData(kDaySecondsKey, playedToday);
    onLoginOutQX(to_string(playedToday), to_string(played));
}

void CDataCollect::onUpdate()
{
    // The first call only sets the mark, so the first look comes 30 seconds later.
    if (!lastUpdateTick)
        lastUpdateTick = getTickCount();
    // The interval must stay well under a minute, or a look could miss 23:59 altogether.
    if (millisecondsSince(*lastUpdateTick) < kUpdateIntervalMilliseconds)
        return;
    lastUpdateTick = getTickCount();

    const std::optional<SysFunc::Calendar> now = SysFunc::now();
    if (!now)
        return;
    // The flag holds until the hour changes, so a second look within 23:59 does not report the day
    // again.
    if (dayEnded && now->hour != kLastHour) {
        dayEnded = false;
        SaveIntData(kSessionStartKey, 0);
    } else if (!dayEnded && isLastMinuteOfDay(*now)) {
        dayEnded = true;
        // Dropping the seconds gives the same figure whichever moment of the minute is caught:
        // 86340 less the start, or 3540 for a start at 23:00.
        onLoginDurationQX(to_string(secondOfDay(*now) - now->second - LoadIntData(kSessionStartKey)));
        SaveIntData(kSessionStartKey, 0);
        SaveIntData(kDaySecondsKey, 0);
    }
}

void CDataCollect::onPlayerInfo(int result, Text userId, unsigned char /*face*/, long userType, long numberId,
                                long /*gamesPlayed*/)
{
    if (!enabled)
        return;
    // The stored flag must be read before it is set below, or no login would be reported as the
    // first. Any result other than 0 is sent as 1.
    onPlayerAccountQX(result != 0 ? 1 : 0, LoadIntData(kHasLoggedInKey) != 0 ? "0" : "1", userId, to_string(numberId),
                      to_string(userType), "Quxanta", "0");
    SendLoginTimeEnd();
    SaveIntData(kHasLoggedInKey, 1);
}

void CDataCollect::SendLoginTimeEnd()
{
    // SendLoginTimeBegin has to come first; otherwise the time runs from tick 0.
    const std::string milliseconds = to_string(millisecondsSince(loginStartTick));
    onCustomNumberEveQX("80943", "登录时长(毫秒)", milliseconds, {{"loginTime", milliseconds}});
}

void CDataCollect::resetOpenGameTimeCount()
{
    openGameTick = getTickCount();
    gamesCount = 0;
}

void CDataCollect::SaveScene(Text scene)
{
    lastScene = scene;
    // The stored copy lets the next start name the scene in its exit report, when the member is
    // gone.
    SysFunc::SaveStorageData(kLastSceneKey, scene);
}

void CDataCollect::SendSceneLoadingTimes(int eventId)
{
    // Counts from SaveSceneLoadingTimes and rounds down, so 2900 milliseconds are sent as 2. The
    // scene named is the one last given to SaveScene.
    const int seconds = millisecondsSince(sceneLoadStartTick) / kMillisecondsPerSecond;
    onCustomNumberEveQX(to_string(eventId), lastScene + "场景时间", to_string(seconds), {{"加载场景", lastScene}});
    pushDatas("整体统计", {{"切换场景时间", fmt::format("{}:{}", lastScene, seconds)}});
}

void CDataCollect::pushDatas_Range(Text eventName, Text key, Text ranges, Text value)
{
    const auto [entry, isNew] = rangeTable[eventName].try_emplace(key);
    TDD& record = entry->second;
    // The bounds are read only when the key is new; those passed later for the same key are
    // ignored.
    if (isNew)
        for (const std::string& bound : stovs(ranges, "/"))
            record.ranges.push_back(std::atoi(bound.c_str()));
    ++record.counts[value];
}

void CDataCollect::ChangeMsMap(RangeReports& out) const
{
    for (const auto& [event, records] : rangeTable)
        for (const auto& [key, record] : records)
            for (const auto& [value, count] : record.counts)
                out[event].emplace(key, value + record.bucketOf(count));
}

void CDataCollect::flushRanges()
{
    RangeReports reports;
    ChangeMsMap(reports);
    // Offline, the counts stay in the table as well, so a later flush includes them. They are
    // cleared only once they have been passed on.
    if (SysFunc::GetCurNet().front() == 0) {
        SaveTKLocal(reports);
        return;
    }
    for (const auto& [event, pairs] : reports)
        for (const auto& [key, label] : pairs)
            pushDatas(event, {{key, label}});
    rangeTable.clear();
}

void CDataCollect::SaveTKLocal(const RangeReports& reports)
{
    // Events are parted by semicolons and fields by commas, as in "shop,a,b,c,d;map,e,f". Nothing
    // is escaped, so names and values must contain neither sign.
    std::string text;
    for (const auto& [event, pairs] : reports) {
        text += text.empty() ? event : ";" + event;
        for (const auto& [key, label] : pairs)
            text += fmt::format(",{},{}", key, label);
    }
    SysFunc::SaveStorageData(kUnsentReportsKey, text);
}

/// The device's storage cannot be emptied, so the reports stay until later ones take their place.
void CDataCollect::SendTKLocal()
{
    for (const std::string& record : stovs(SysFunc::LoadStorageData(kUnsentReportsKey), ";")) {
        const std::vector<std::string> fields = stovs(record, ",");
        // Field 0 is the event and pairs follow it: five fields give the pairs at 1 and 3. A key
        // left without a value at the end is dropped.
        for (std::size_t i = 1; i + 1 < fields.size(); i += 2)
            pushDatas(fields.front(), {{fields[i], fields[i + 1]}});
    }
}

} // namespace quxanta
