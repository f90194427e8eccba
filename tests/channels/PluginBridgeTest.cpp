/*
 * Exercises the bridge between C++ protocols and Java plug-ins: loading, paying, logging in, push
 * messages, shared plug-in slots and the system plug-in. The fixture is itself the listener for
 * each kind of result and writes what it hears into one list. Results from Java wait until a frame
 * runs, whereas failures found on the C++ side arrive during the call. Tests therefore compare the
 * list before and after a frame to tell the two apart.
 */
#include "channels/SysfuncPlus.h"
#include "channels/ThirdManager.h"
#include "channels/ThirdSDKInit.h"
#include "channels/protocols/Plugins.h"
#include "channels/protocols/ProtocolPay.h"
#include "channels/protocols/ProtocolPush.h"
#include "engine/plugin/PluginManager.h"
#include "support/GameTest.h"
#include "support/PluginSide.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

using namespace quxanta;
using namespace vela2d::plugin;
using combined::ProtocolPay;
using support::Lines;

namespace {

struct PluginBridge : testing::Test, PayResultListener, LoginResultListener, PushListener {
    void onPayResult(PayResultCode code, const std::string& message, const StringMap& info) override
    {
        // The map is copied because operator[] does not work on a const map. A missing order then
        // reads as an empty text.
        heard.push_back(fmt::format("pay {} {} {}", int(code), message, StringMap(info)["order"]));
    }

    void onLoginResult(LoginResultCode code, const StringMap&) override
    {
        heard.push_back(fmt::format("login {}", int(code)));
    }

    void onBindResult(PushResultCode code, const StringMap& info) override
    {
        heard.push_back(fmt::format("bind {} {}", code, StringMap(info)["channel"]));
    }

    void onNotificationResult(const std::string& first, const std::string& second, const std::string& third) override
    {
        heard.push_back(first + "|" + second + "|" + third);
    }

    // The name must belong to a plug-in that loads as a payment plug-in, since the pointer is used
    // unchecked. Loading a name again gives the same plug-in, so repeated calls just set the
    // listeners anew.
    std::shared_ptr<ProtocolPay> payPlugin(const std::string& name)
    {
        auto plugin = loadPluginAs<ProtocolPay>(name);
        plugin->setResultListener(this);
        plugin->setLoginListener(this);
        return plugin;
    }

    Lines nextFrame()
    {
        support::GameTest::runFrames();
        // Hands over what was heard and leaves the list empty, so the next check starts afresh.
        return std::exchange(heard, {});
    }

    support::PluginSide java;
    Lines heard;
};

} // namespace

TEST_F(PluginBridge, OnlyAPluginOfAKnownTypeLoadsAndOnlyOnce)
{
    for (const char* name : {"", "Absent", "Journal", "OfUnknownType", "\xff"})
        EXPECT_EQ(loadPlugin(name), nullptr) << name;
    // Pusher does load, but as a push plug-in, so asking for it as a payment plug-in gives null.
    EXPECT_EQ(loadPluginAs<ProtocolPay>("Pusher"), nullptr);
    ASSERT_NE(loadPlugin("IAPOppo"), nullptr);
    EXPECT_EQ(loadPlugin("IAPOppo"), loadPlugin("IAPOppo"));
}

TEST_F(PluginBridge, OnePaymentRunsAtATimeAndItsResultWaitsForTheMainThread)
{
    EXPECT_TRUE(payPlugin("IAPOppo")->payForProduct({{"order", "first"}}));
    // Refused although it is another plug-in: the limit of one payment holds across all of them.
    EXPECT_FALSE(payPlugin("IAP360")->payForProduct({{"order", "second"}}));
    EXPECT_EQ(java.news(), Lines{"IAPOppo pay {order=first}"});

    java.endPayment(9, "余额不足😀");
    EXPECT_EQ(heard, Lines{});
    // The payment counts as running until its result has been delivered, not just until Java has
    // answered.
    EXPECT_TRUE(ProtocolPay::isPaying());
    EXPECT_EQ(nextFrame(), Lines{"pay 9 余额不足😀 first"});

    EXPECT_TRUE(payPlugin("IAP360")->payForProduct({{"order", "third"}}));
    java.endPayment(0);
    // Unloaded after the answer but before the frame that would deliver it. The result is dropped,
    // yet the next payment must not stay blocked.
    PluginManager::getInstance()->unloadPlugin("IAP360");
    EXPECT_EQ(nextFrame(), Lines{}) << "its plug-in has gone";
    EXPECT_FALSE(ProtocolPay::isPaying());
}

TEST_F(PluginBridge, APluginThatCannotBeAskedFailsAtOnceAndBlocksNobody)
{
    payPlugin("WithoutMethods")->payForProduct({{"order", "1"}});
    payPlugin("Throwing")->payForProduct({{"order", "2"}});
    payPlugin("IAPOppo")->payForProduct({});
    payPlugin("WithoutMethods")->pluginLogin({{"flag", "1"}});
    payPlugin("IAPOppo")->pluginLogin({});
    // Compared without running a frame, which shows that these failures are reported within the
    // call.
    EXPECT_EQ(heard, (Lines{"pay 1 支付插件不可用 1", "pay 1 支付插件不可用 2", "pay 1 Product info error ", "login 1",
                            "login 1"}));

    payPlugin("IAP360")->pluginLogin({{"try", "1"}});
    // The first login is still unanswered, so this one does not reach Java.
    payPlugin("IAP360")->pluginLogin({{"try", "2"}});
    EXPECT_EQ(java.news(), Lines{"IAP360 login {try=1}"});
}

TEST_F(PluginBridge, APushPluginReachesItsListenerAndNoOtherKindOfResultDoes)
{
    const auto pusher = loadPluginAs<ProtocolPush>("Pusher");
    pusher->configDeveloperInfo({{"a", "b"}});
    // Sent before a listener is set. It is lost rather than kept, as nothing turns up after
    // setPushListener either.
    java.push({});
    EXPECT_EQ(nextFrame(), Lines{});

    pusher->setPushListener(this);
    java.endPayment(0);
    java.push({{"channel", "news"}});
    EXPECT_EQ(nextFrame(), (Lines{"bind 4 news", "标题||more"}));
}

TEST_F(PluginBridge, APluginUnloadedBeforeItHasAnsweredBlocksNobody)
{
    for (const std::string name : {"IAP360", "IAPCmgame"}) {
        payPlugin(name)->payForProduct({{"order", "1"}});
        payPlugin(name)->pluginLogin({{"try", "1"}});
        // Two lines mean that both the payment and the login were accepted. For the second name
        // this holds only if unloading the first ended its unanswered requests.
        EXPECT_EQ(java.news().size(), 2U) << name;
        PluginManager::getInstance()->unloadPlugin(name);
    }
}

TEST_F(PluginBridge, TwoSlotsShareOnePluginAndBothLetGoOfIt)
{
    ThirdSDKInit& registry = *ThirdSDKInit::getInstance();
    // A weak pointer, so that the test does not keep the plug-in alive itself and expired() can
    // show that both slots have let go.
    const std::weak_ptr shared = registry.getIAPAlipayTV();
    EXPECT_EQ(registry.getIAPAlipay(), shared.lock());
    EXPECT_EQ(registry.getIAPAlipayTV(), shared.lock());
    EXPECT_EQ(java.news().size(), 1U) << "configured once";

    registry.unloadIAPAlipay();
    EXPECT_TRUE(shared.expired());
    const std::weak_ptr fresh = registry.getIAPAlipayTV();
    EXPECT_EQ(java.news().size(), 1U) << "loaded and configured anew";

    const std::weak_ptr staying = registry.getIAPHuawei();
    // Releases the plug-in shared by the Alipay slots but leaves the Huawei one loaded.
    registry.unloadAll();
    EXPECT_TRUE(fresh.expired());
    EXPECT_FALSE(staying.expired());
}

TEST_F(PluginBridge, TheHubKeepsAnOwnersFirstDelegateAndHearsAResultThatComesAtOnce)
{
    ThirdManager& hub = *ThirdManager::getInstance();
    const auto listener = [this](std::string name) {
        return [=, this](PayResultCode, const std::string& message, auto&) { heard.push_back(name + " " + message); };
    };
    const unsigned entry = hub.addPayResultScriptFunc(0, listener("script"));
    hub.addPayResultDelegate(this, listener("first"));
    // The same owner already has a delegate, so this one is ignored; only first is heard below.
    hub.addPayResultDelegate(this, listener("second"));
    // This channel fails during the call itself. The delegate is heard before the script function,
    // although the script function was added earlier.
    hub.pay({.type = SDK_Qifan});
    EXPECT_EQ(nextFrame(), (Lines{"first Product info error", "script Product info error"}));

    EXPECT_EQ(hub.removePayResultDelegate(this), 1);
    EXPECT_EQ(hub.removePayResultDelegate(this), 0);
    hub.removePayResultScriptFunc(entry);
    hub.addRequestProductsResultDelegate(
        this, [this](int, const auto& list) { heard.push_back(list.at(1).asValueMap()["id"].asString()); });
    // No payment listener is left, so this result adds nothing and box is the only entry.
    hub.pay({.type = SDK_Qifan});
    hub.onRequestProductsResult(0, {{{"id", "bag"}}, {{"id", "box"}}});
    EXPECT_EQ(nextFrame(), Lines{"box"});
}

TEST_F(PluginBridge, TheSystemPluginKeepsTexts)
{
    SysfuncPlus& system = *SysfuncPlus::instance();
    std::string text = "untouched";
    EXPECT_EQ(system.loadStringData("名字", text), 0);
    EXPECT_EQ(text, "untouched");
    system.saveStringData("名字", "豆豆");
    // Saving an empty text does not overwrite: the load below still finds the earlier one.
    // Clearing an entry takes removeData.
    system.saveStringData("名字", "");
    EXPECT_EQ(system.loadStringData("名字", text), 1);
    EXPECT_EQ(text, "豆豆");
    system.removeData("名字");
    EXPECT_EQ(system.loadStringData("名字", text), 0);
}

TEST_F(PluginBridge, TheSystemPluginNotesInstallsAndDeletesOnlyInsideTheWritableFolder)
{
    SysfuncPlus& system = *SysfuncPlus::instance();
    const std::string package = java.data.write("files/update.apk", "package");
    system.installApk(package);
    EXPECT_EQ(java.news("install-requests.log"), Lines{"installApk " + package});
    system.deleteApk(package);
    EXPECT_FALSE(std::filesystem::exists(package));

    const std::string precious = java.data.write("files-of-others/precious", "kept");
    // The link lies in the writable folder but leads out of it, so a check of the path's text
    // alone would let link/precious through. The files folder exists by now because the package
    // was written there.
    std::filesystem::create_directory_symlink("../files-of-others", java.data.path() + "/files/link");
    // Tries an outside path given in full, through dots and through the link, then an empty path
    // and a file already deleted.
    for (const std::string& path : Lines{precious, "../files-of-others/precious", "link/precious", "", package})
        system.deleteApk(path);
    EXPECT_TRUE(std::filesystem::exists(precious));
}

// Uses no fixture, so no Java side is set up, and the calls must return without one: pay gives
// false and sendSms gives 2.
TEST(WithoutJava, EveryChannelDeclines)
{
    EXPECT_FALSE(ThirdManager::getInstance()->pay({.type = SDK_SmsTV}));
    ThirdManager::getInstance()->showAds(SDK_BaiduPX);
    SysfuncPlus::instance()->installApk("update.apk");
    EXPECT_EQ(SysfuncPlus::instance()->sendSms("1", "text"), 2);
}
