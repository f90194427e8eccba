#pragma once

#include "channels/TDD.h"
#include "channels/TKSwitch.h"

#include <optional>

namespace quxanta {

/// The collector of usage figures. It reports the start, each login and every trip to the background, counts the day's
/// playing time on the device, and is where the rest of the game sends its own events. Main thread only.
///
///     CDataCollect::sharedData()->onCustomTimesEveQX("80944", "更新失败", {{"更新失败原因", reason}});
class CDataCollect : public TKSwitch {
public:
    /// For each event, the keys of its range statistics, each with a value and the bucket of that value's count.
    using RangeReports = std::map<std::string, std::multimap<std::string, std::string>>;

    /// The one collector, made if need be; with `existingOnly`, null until it has been.
    static CDataCollect* sharedData(Text tag = {}, bool existingOnly = false, Text analyticsId = {});
    static std::unique_ptr<CDataCollect> CreateDataCollect(Text tag, Text analyticsId);
    static void ReleaseDataCollect(std::unique_ptr<CDataCollect> /*collector*/) {}

    /// Milliseconds since the start of the second in which it was first asked.
    int getTickCount() override;

    void onAppStart(Text tag, Text appId, Text areaId, Text channelName, Text key);
    void onAppResume();
    /// For every trip to the background, since a box may end the process there without another word.
    void onAppClose();
    /// Restarts the day's playing time at midnight. For a caller in every frame: it looks only twice a minute.
    void onUpdate();

    void SendLoginTimeBegin() { loginStartTick = getTickCount(); }
    /// A login has been answered, with `result` 0 if it succeeded.
    void onPlayerInfo(int result, Text userId, unsigned char face, long userType, long numberId, long gamesPlayed);
    void SendLoginTimeEnd();
    void SetMyPlayerIsTouKe(bool guest) { isTouKe = guest; }

    void AddGameTimes() { ++gamesCount; }
    void resetOpenGameTimeCount();
    // The service has no events for single games.
    void SendGameStart() {}
    void SendGameOver() {}
    void SendOneGameTimes() {}

    void SaveScene(Text scene);
    void SaveSceneLoadingTimes() { sceneLoadStartTick = getTickCount(); }
    void SendSceneLoadingTimes(int eventId);

    /// Where general statistics leave the collector. No service takes them, so they are handed back.
    virtual vela2d::ValueMap pushDatas(Text /*eventName*/, const vela2d::ValueMap& values) { return values; }

    /// Counts one occurrence of `value`. `ranges` are the bounds of the key's buckets, such as "5/10/20".
    void pushDatas_Range(Text eventName, Text key, Text ranges, Text value);
    void ChangeMsMap(RangeReports& out) const;
    /// Keeps reports on the device while there is no network, and sends what was kept.
    void SaveTKLocal(const RangeReports& reports);
    void SendTKLocal();

private:
    int millisecondsSince(int tick);
    void reportAbnormalExit();
    void reportSession();
    void flushRanges();

    bool enabled = false;
    bool isTouKe = false; ///< The player is a guest.
    int gamesCount = 0;
    std::string lastScene;
    std::map<std::string, std::map<std::string, TDD>> rangeTable;

    std::optional<std::int64_t> tickBase;
    int openGameTick = 0;
    int loginStartTick = 0;
    int sceneLoadStartTick = 0;
    std::optional<int> lastUpdateTick;
    bool dayEnded = false;
};

} // namespace quxanta
