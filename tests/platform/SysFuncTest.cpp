/*
 * Exercises the SysFunc calls that cross into Java, from a state where no class has registered to
 * one whose class answers badly. The fixture starts the virtual machine in a temporary folder and
 * registers a Java class by name; the tests then compare the answers with the fallbacks or with
 * the desktop's own values. A running machine is not enough for real answers, so startDevice()
 * starts it first and registers second.
 */
#include "platform/SysFunc.h"

#include "engine/core/WallClock.h"
#include "platform/JavaBridge.h"
#include "support/Jvm.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <filesystem>

using quxanta::SysFunc;
using testing::ElementsAre;

namespace {

struct SystemBridge : testing::Test {
    support::TempDir folder;

    void startDevice(const std::string& className = "com/qx/sysfunc/SysFunc")
    {
        support::startJvm(folder.path() + "/data", folder.path() + "/data/files");
        support::registerSysFunc(className);
    }
};

} // namespace

TEST_F(SystemBridge, AnswersDefaultsUntilJavaRegisters)
{
    const auto expectDefaults = [] {
        EXPECT_THAT(SysFunc::GetCurCalendar(), ElementsAre(0, 0, 0, 0, 0, 0));
        // A missing date shows as six zeros in GetCurCalendar() but as an empty result here, which
        // has to be tested before it is dereferenced.
        EXPECT_FALSE(SysFunc::now());
        EXPECT_EQ(SysFunc::GetBundleVersion(), "");
        EXPECT_EQ(SysFunc::GetAppName(), "AppName");
        EXPECT_EQ(SysFunc::GetDeviceName(), "Android Phone");
        EXPECT_FALSE(SysFunc::CanOpenURL("http://127.0.0.1/"));
    };
    expectDefaults();
    support::startJvm(folder.path(), folder.path());
    expectDefaults();
}

TEST_F(SystemBridge, TheDesktopHasEveryMethod)
{
    startDevice();
    testing::internal::CaptureStderr();
    // tm_year counts from 1900 and tm_mon from 0, so March 2024 is held as 124 and 2.
    EXPECT_EQ(SysFunc::now()->year, vela2d::WallClock::localTime().tm_year + 1900);
    EXPECT_EQ(SysFunc::now()->month, vela2d::WallClock::localTime().tm_mon + 1);
    EXPECT_NE(SysFunc::GetCurNet().front(), 0);
    EXPECT_EQ(SysFunc::GetAppName(), "Pelliquo");
    EXPECT_THAT(SysFunc::GetBundleVersion(), testing::MatchesRegex("[0-9]+(\\.[0-9]+)+"));
    EXPECT_FALSE(SysFunc::IsIPhone());
    EXPECT_TRUE(SysFunc::CanOpenURL("https://127.0.0.1/offer?id=1"));
    EXPECT_FALSE(SysFunc::CanOpenURL("file:///etc/passwd"));
    // These calls are judged by the captured error output alone: it must hold neither a failed
    // lookup nor an exception.
    SysFunc::OpenURL("--refused");
    SysFunc::GetCurBattery();
    SysFunc::GetDeviceName();
    SysFunc::GetSimType();
    SysFunc::QuakeOneTime();
    SysFunc::SetSound("a", "b", 1);
    SysFunc::AddLoadingView(1, 2, 3);
    SysFunc::RemoveLoadingView();
    SysFunc::CreateLocalNotification(60, "wake up", 4);
    quxanta::InstallLocalAPK("a.apk");
    quxanta::DeleteUpdateAPK("a.apk");
    quxanta::SaveIntData("count", 12);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("Failed to find|Exception")));
    EXPECT_THAT(log, testing::HasSubstr("notification 4 after 60: wake up"));
    // The number saved as an integer reads back as text from the same storage.
    EXPECT_EQ(SysFunc::LoadStorageData("count"), "12");
}

TEST_F(SystemBridge, TextsAndTheDeviceIdLiveInTheDataFolder)
{
    startDevice();
    for (const char* name : {"TDKEY_CLOCK", "../../escaped", "..", "名字"}) {
        EXPECT_EQ(SysFunc::LoadStorageData(name), "");
        SysFunc::SaveStorageData(name, "1#虫子");
        // Saving an empty text leaves the stored one in place, so the read below still gives the
        // first value.
        SysFunc::SaveStorageData(name, "");
        EXPECT_EQ(SysFunc::LoadStorageData(name), "1#虫子") << name;
    }

    const std::string id = SysFunc::GetUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(SysFunc::GetUniqueIdentifier(), id);

    // With the data folder gone nothing may be left beside it, which shows that names like
    // "../../escaped" did not get out into the temporary folder. The device id goes with the
    // folder, so the next call makes another.
    std::filesystem::remove_all(folder.path() + "/data");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_NE(SysFunc::GetUniqueIdentifier(), id);
}

TEST_F(SystemBridge, SurvivesAPoorJavaSideAndLetsItGoWhenAnotherRegisters)
{
    startDevice("probes/PoorDevice");
    EXPECT_FALSE(SysFunc::now());
    EXPECT_THAT(SysFunc::GetCurNet(), ElementsAre(7, 0, 0));
    EXPECT_THAT(SysFunc::GetCurBattery(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(SysFunc::GetAppName(), "Android Phone");
    EXPECT_EQ(SysFunc::GetUniqueIdentifier(), "");
    EXPECT_EQ(SysFunc::LoadStorageData("throws"), "");

    // Asked before and after the second registration, so the change from true to false shows that
    // registering drops what was held of the former class.
    const auto isStillHeld = vela2d::jni::Method::findStatic("probes/PoorDevice", "isStillHeld", "()Z");
    EXPECT_EQ(isStillHeld.call<bool>(), true);
    support::registerSysFunc();
    EXPECT_EQ(isStillHeld.call<bool>(), false);
    EXPECT_EQ(SysFunc::GetAppName(), "Pelliquo");
}
