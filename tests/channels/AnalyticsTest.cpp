/*
 * Drives the shared data collector as a game would and compares the lines that reach the Java
 * side, and the texts left in local storage, with fixed ones. Two faked clocks move separately:
 * the wall clock, advanced by adding to a member, and the device clock, set through JNI. Reading
 * the log also uses it up, so a check sees just the lines written since the last read.
 */
#include "channels/CDataCollect.h"

#include "engine/core/WallClock.h"
#include "engine/jni/Method.h"
#include "platform/SysFunc.h"
#include "support/PluginSide.h"

#include <gmock/gmock.h>

using namespace quxanta;
using support::Lines;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr const char* kDevice = "probes/ClockedDevice";

struct Analytics : testing::Test {
    Analytics()
    {
        // The lambda reads the member when it is called, so adding to milliseconds moves the
        // collector's clock on with no further set-up.
        vela2d::WallClock::setSource([this] { return milliseconds; });
        java.data.write("SDKConfig.xml", support::settingsXml({{"QXTALKINGDATA_ID", "app"}}));
    }

    static CDataCollect& collector() { return *CDataCollect::sharedData(); }
    static void start() { collector().onAppStart("tkid", "app", "group", "12", "gamekey"); }
    static std::string stored(const char* key) { return SysFunc::LoadStorageData(key); }
    Lines reports() { return java.news("analytics.log"); }

    static void setTime(int day, int hour, int minute, int second = 0)
    {
        vela2d::jni::Method::findStatic(kDevice, "setTime", "(IIII)V").call(day, hour, minute, second);
    }

    support::PluginSide java{kDevice};
    std::int64_t milliseconds = 1'700'000'000'250;
};

} // namespace

TEST_F(Analytics, AStartALoginAPurchaseAndACloseArriveInJava)
{
    EXPECT_EQ(CDataCollect::sharedData("", true, ""), nullptr);
    start();
    EXPECT_THAT(reports(),
                ElementsAre("start {appId=app, areaId=group, areaName=未知, channelName=12, device_code=SDK, "
                            "isUserNew=1, serverId=未知, serverName=未知, tvMode=1}",
                            "event 80660 程序异常退出 channelName,12;程序异常退出,场景_DEF"));

    collector().SendLoginTimeBegin();
    // These 1234 ms between the two calls come back as both loginTime and value in event 80943.
    milliseconds += 1234;
    collector().onPlayerInfo(0, "tv7", 0, 0, 7, 0);
    const std::string player = "userId,7;userName,tv7;userType,0";
    EXPECT_THAT(reports(),
                ElementsAre("login 0 1 tv7 7 Quxanta 0 未知 未知 未知 未知 12 未知 0",
                            "event 80943 登录时长(毫秒) channelName,12;loginTime,1234;" + player + ";value,1234"));

    collector().onPayShoppingQX("25", "6.00", "1002", "一袋金豆");
    EXPECT_THAT(reports(),
                ElementsAre("event 14 充值 areaName,未知;cardId,1;cardPrice,6.00;cardRebate,1;cardType,充值卡;"
                            "cardValue,6.00;eliteStage,0;isAreaNew,1;isUserNew,1;leaderRank,0;orderId,1002;"
                            "rechargeType,未知;sellPrice,6.00;stage,0;userId,7;userLev,0;userName,tv7;userType,0;"
                            "vipLev,0"));

    // With the 1234 ms before it this makes 151,234 ms, which event 80020 reports as 2 whole
    // minutes.
    milliseconds += 150'000;
    collector().onAppClose();
    EXPECT_THAT(reports(),
                ElementsAre("event 80020 单次游戏时长(分) channelName,12;" + player + ";value,2;版本号,1.0.3",
                            "event 80021 单次游戏盘数 channelName,12;" + player + ";value,0;版本号,1.0.3", "logout"));
}

TEST_F(Analytics, APlayerIsNewOnceAndOnlyARunThatWasInTheBackgroundIsReported)
{
    start();
    collector().onPlayerInfo(0, "tv7", 0, 0, 7, 0);
    reports();

    start();
    collector().onPlayerInfo(3, "", 0, 0, 0, 0);
    // Event 80660 is absent because no onAppClose came between the two starts; after the close
    // below it returns with the saved scene.
    EXPECT_THAT(reports(), ElementsAre(HasSubstr("isUserNew=0"), StartsWith("login 1 0"), StartsWith("event 80943")));

    collector().SaveScene("大厅");
    collector().onAppClose();
    reports();
    start();
    EXPECT_THAT(reports(), ElementsAre(StartsWith("start"), HasSubstr("程序异常退出,场景_大厅")));
}

TEST_F(Analytics, WithoutAnIdOnlyCustomEventsAreSentAndTheCallersEntriesStay)
{
    java.data.write("SDKConfig.xml", "<config/>");
    start();
    collector().onPlayerInfo(0, "tv7", 0, 0, 7, 0);
    collector().onAppClose();
    EXPECT_THAT(reports(), ElementsAre(StartsWith("event 80660")));

    collector().onCustomTimesEveQX("1", "no entries", {});
    // Entries with an empty key or value are dropped, and a times event left with none is not
    // sent. A number event goes out even with an empty map, since its number is added as value.
    collector().onCustomTimesEveQX("2", "only blanks", {{"a", ""}, {"", "b"}});
    collector().onCustomNumberEveQX("3", "number", "5", {});
    // The caller's own value 6 wins over the number 5, and the separators inside x,y;z are passed
    // on unescaped.
    auto completed = collector().onCustomNumberEveQX("4", "own", "5", {{"value", 6}, {"a", "x,y;z"}});
    EXPECT_EQ(reports(), (Lines{"event 3 number value,5", "event 4 own a,x,y;z;value,6"}));
    EXPECT_TRUE(completed.contains("channelName"));
}

TEST_F(Analytics, TheDaysPlayingTimeAddsUpAndStartsOverEachDay)
{
    const auto play = [](int day, int hour, int minute, int endHour, int endMinute) {
        setTime(day, hour, minute);
        start();
        setTime(day, endHour, endMinute);
        collector().onAppClose();
        return stored("TDKEY_DAY_DURATION");
    };
    EXPECT_EQ(play(9, 10, 0, 10, 2), "120");
    EXPECT_EQ(play(9, 11, 0, 11, 1), "180");
    EXPECT_EQ(play(9, 12, 0, 8, 0), "180") << "the clock was put back";
    // Both readings are on day 10. The new day drops the 180, and 60 is the number of seconds from
    // midnight to 00:01.
    EXPECT_EQ(play(10, 23, 59, 0, 1), "60");
    EXPECT_EQ(stored("TDKEY_DATE"), "20240310");

    setTime(10, 23, 59);
    collector().onUpdate();
    EXPECT_EQ(stored("TDKEY_DAY_DURATION"), "60");
    // The first update at 23:59 left the total at 60. The next, 30 seconds later by the wall
    // clock, sets it to 0.
    milliseconds += 30'000;
    collector().onUpdate();
    EXPECT_EQ(stored("TDKEY_DAY_DURATION"), "0");
}

TEST_F(Analytics, ADeviceThatCannotTellTheTimeKeepsTheDaysPlayingTime)
{
    setTime(9, 10, 0);
    start();
    setTime(9, 10, 2);
    collector().onAppClose();
    ASSERT_EQ(stored("TDKEY_DAY_DURATION"), "120");

    vela2d::jni::Method::findStatic(kDevice, "stopClock", "()V").call();
    start();
    collector().onAppClose();
    collector().onUpdate();
    milliseconds += 30'000;
    collector().onUpdate();
    EXPECT_EQ(stored("TDKEY_DAY_DURATION"), "120");
    EXPECT_EQ(stored("TDKEY_DATE"), "20240309");
}

TEST_F(Analytics, RangeReportsWaitOnTheDeviceForANetwork)
{
    const auto setOnline = vela2d::jni::Method::findStatic(kDevice, "setOnline", "(Z)V");
    // The counts are 1, 2 and 4. Against the bounds 1/3 they become a<1, b1-3 and c>3, so a count
    // equal to the lower bound falls in the lowest range.
    for (const char* hero : {"a", "b", "b", "c", "c", "c", "c"})
        collector().pushDatas_Range("picks", "hero", "1/3", hero);
    collector().pushDatas_Range("unbounded", "key", "", "value");
    setOnline.call(false);
    collector().onAppClose();
    EXPECT_EQ(stored("TDKEY_SAVE_LOCAL"), "picks,hero,a<1,hero,b1-3,hero,c>3;unbounded,key,value");

    setOnline.call(true);
    collector().onAppClose();
    CDataCollect::RangeReports left;
    collector().ChangeMsMap(left);
    EXPECT_TRUE(left.empty());

    // Catches what SendTKLocal hands to the virtual method. It reads the map's first entry, so the
    // map must not be empty.
    struct Listening : CDataCollect {
        vela2d::ValueMap pushDatas(Text event, const vela2d::ValueMap& values) override
        {
            pushed.push_back(event + " " + values.begin()->first + " " + values.begin()->second.asString());
            return values;
        }
        Lines pushed;
    } listening;
    // The first record has a key without a value and the second is empty, so neither is pushed.
    // The third gives one call for each pair, and its unpaired last word is dropped.
    SysFunc::SaveStorageData("TDKEY_SAVE_LOCAL", "short,key;;event,a,1,b,2,odd");
    listening.SendTKLocal();
    EXPECT_EQ(listening.pushed, (Lines{"event a 1", "event b 2"}));
}
