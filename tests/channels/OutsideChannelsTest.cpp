/*
 * Checks how logins, adverts and free calls travel from the game through the login cell and the
 * manager to the Java plug-ins. A test writes the settings that choose a provider, triggers the
 * action, and compares the journal of the Java side or the result the cell reports. Answers from
 * Java need frames to run before they are heard, and reading the journal empties it, so both steps
 * have a fixed place in the order.
 */
#include "channels/CellThirdAccount.h"
#include "channels/ThirdAccount.h"
#include "channels/ThirdManager.h"
#include "channels/ThirdSDKOther.h"
#include "engine/audio/AudioEngine.h"
#include "support/GameTest.h"
#include "support/PluginSide.h"

#include <gmock/gmock.h>

using namespace quxanta;
using support::Lines;

namespace {

struct OutsideChannels : testing::Test {
    void configure(const support::Settings& settings)
    {
        java.data.write("SDKConfig.xml", support::settingsXml(settings));
    }

    /// Logs in through the cell, has the provider answer if it was asked, and gives the cell's report.
    std::optional<bool> logIn(int code, const support::Settings& info = {})
    {
        // Stays empty if the cell never calls back, which keeps silence apart from a reported
        // failure.
        std::optional<bool> report;
        cell.addCellCallBack(this, [&](Cell*, bool ok, int) { report = ok; });
        cell.start();
        // A line in the journal means that a provider was asked and awaits an answer. The read
        // also clears the login lines, so later checks start from an empty journal.
        if (!java.news().empty())
            java.endLogin(code, info);
        support::GameTest::runFrames(2);
        // The callback refers to the local report, so it has to be removed before this method
        // returns.
        cell.removeCellCallBack(this);
        return report;
    }

    // Declared ahead of the two references, so the Java side is up before either getInstance is
    // called.
    support::PluginSide java;
    ThirdManager& hub = *ThirdManager::getInstance();
    CellThirdAccount& cell = *CellThirdAccount::getInstance();
};

} // namespace

TEST_F(OutsideChannels, EveryAccountProviderIsAskedInItsOwnWords)
{
    java.data.write("Deployment.xml",
                    support::settingsXml({{"BAIDU_LOGIN_APP_KEY", "k"}, {"BAIDU_LOGIN_APP_ID", "7"}}));
    const std::pair<decltype(&ThirdAccount::login), std::string> logins[] = {
        {&ThirdAccount::loginAccountGameBase, "IAPCmgame login {flag=1}"},
        {&ThirdAccount::loginAccount360, "IAP360 login {loginFlag=1}"},
        {&ThirdAccount::loginAccountXinyou, "IAPXinyouTV login {appKey=}"},
        {&ThirdAccount::LoginAccountMipay, "IAPMipay login {flag=1}"},
        {&ThirdAccount::loginAccountBaidu, "IAPBaidu login {appID=7, appKey=k}"},
        {&ThirdAccount::LoginAccountXiaoMi, "IAPXiaoMi login {flag=1}"},
        {&ThirdAccount::LoginAccountHuawei, "IAPHuawei login {flag=1}"}};
    for (const auto& [login, expected] : logins) {
        ASSERT_TRUE((ThirdAccount::getInstance()->*login)(&hub));
        // Looks at the last line alone, so anything the plug-in logs before its login does not
        // matter.
        EXPECT_EQ(java.news().back(), expected);
        // Answers the login and runs a frame, so that no request is still open when the next
        // provider is asked.
        java.endLogin(0);
        support::GameTest::runFrames();
    }
}

TEST_F(OutsideChannels, AChannelWithoutAccountsFailsTheLogin)
{
    configure({{"ACCOUNT_SDK_ID", "9"}});
    // Code 0 would mean success had a provider been asked. The false and the code 1 come from the
    // game's side.
    EXPECT_EQ(logIn(0), false);
    EXPECT_EQ(cell.getLoginResultCode(), 1);
    EXPECT_FALSE(ThirdSDKOther::getInstance()->doKeyBackClicked());
}

TEST_F(OutsideChannels, TheLoginCellKeepsTheTokenOutOfTheLog)
{
    configure({{"ACCOUNT_SDK_ID", "28"}});
    testing::internal::CaptureStderr();
    EXPECT_EQ(logIn(0, {{"accessToken", "sesame"}}), true);
    cell.onLoginHuaWeiResult(vela2d::plugin::LOGIN_RESULT_SUCCESS, cell.getLoginResultInfo());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(testing::HasSubstr("accessToken"), Not(testing::HasSubstr("sesame"))));
    EXPECT_EQ(cell.getLoginResultInfo().at("accessToken").asString(), "sesame");

    EXPECT_EQ(logIn(2), false);
    // Code 7 is stored as the result code, yet the cell's callback is not called.
    EXPECT_EQ(logIn(7), std::nullopt);
    EXPECT_EQ(cell.getLoginResultCode(), 7);
}

TEST_F(OutsideChannels, TheGameBaseProviderRulesTheSoundAndTheWayOut)
{
    configure({{"ACCOUNT_SDK_ID", "6"}});
    // Adds both volumes so that one number covers them: 0 when both are silent, 2 when both are
    // up. Only code 0 together with the text true gives 2; a failed login leaves the sound off.
    const auto volumeAfter = [this](int code, const char* musicStatus) {
        logIn(code, {{"musicStatus", musicStatus}});
        const auto& audio = *vela2d::AudioEngine::getInstance();
        return audio.getEffectsVolume() + audio.getBackgroundMusicVolume();
    };
    EXPECT_EQ(volumeAfter(0, "false"), 0);
    EXPECT_EQ(volumeAfter(0, "perhaps"), 0);
    EXPECT_EQ(volumeAfter(1, "true"), 0);
    EXPECT_EQ(volumeAfter(0, "true"), 2);

    EXPECT_TRUE(ThirdSDKOther::getInstance()->doKeyBackClicked());
    hub.callFuncWithParam(SDK_GameBase, "greet", {"你", "好"});
    // One parameter is too few for greet and id 5 has no plug-in, so neither call leaves a line in
    // the journal.
    hub.callFuncWithParam(SDK_GameBase, "greet", {"too few"});
    hub.callFuncWithParam(SDKID(5), "greet", {"no", "channel"});
    EXPECT_EQ(java.news(), (Lines{"IAPCmgame exitGame ", "IAPCmgame greet 你+好"}));
}

TEST_F(OutsideChannels, EveryInterstitialGetsAFreshPlugin)
{
    configure({{"BAIDU_APPX_API_KEY", "k"}, {"BAIDU_APPX_AD_ID", "7"}, {"BAIDU_APPX_AD_TYPE", "InterstitialAd"}});
    const std::string ad = "{adId=7, apiKey=k, type=InterstitialAd}";
    for (int time = 0; time < 2; ++time) {
        hub.showAds(SDK_BaiduAppX);
        hub.hideAds(SDK_BaiduAppX);
        // The config line is expected in both rounds, which shows that the plug-in is set up again
        // after a hide.
        EXPECT_EQ(java.news(), (Lines{"AdsBaiduAppX config " + ad, "AdsBaiduAppX show at 0 " + ad,
                                      "AdsBaiduAppX hide {type=InterstitialAd}"}));
    }
    hub.showAds(SDK_BaiduPX);
    hub.hideAds(SDK_BaiduPX);
    hub.showAds(SDK_Oppo);
    // No second config line follows the hide, so this plug-in stayed loaded, unlike the
    // interstitial one.
    hub.callFuncWithParam(SDK_BaiduPX, "exitGame", {});
    EXPECT_EQ(java.news(), (Lines{"AdsBaiduPX config {flag=0}", "AdsBaiduPX show at 0 {}", "AdsBaiduPX hide {}",
                                  "AdsBaiduPX exitGame "}));
}
