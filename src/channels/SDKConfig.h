#pragma once

#include "CellManager/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace quxanta {

/// What ties this build to outside providers: which channels it logs in, pays and advertises through, and their ids and
/// keys. Read once, from the enciphered "SDKConfig.dat" or else from "SDKConfig.xml". What is not set reads as 0 or as
/// the empty text.
class SDKConfig : public vela2d::Singleton<SDKConfig> {
public:
    SDKConfig() { loadData(); }

    /// Only the first call reads the file; later ones answer true.
    bool loadData();
    /// True if there is a file and it is well-formed.
    bool loadSDKConfigData();

    int getAccountSdkID() const { return settings.number("ACCOUNT_SDK_ID"); }
    std::string getPaySdkID() const { return settings.text("PAY_SDK_ID"); }
    int getADSdkID() const { return settings.number("AD_SDK_ID"); }
    /// The number of the market that distributes this build.
    int getChannelID() const { return settings.number("CHANNEL_TYPE"); }
    int getTvMode() const { return settings.number("TV_MODE"); }
    /// On, unless the file switches it off.
    bool isDebugMode() const { return settings.number("DEBUG_MODE", 1) == 1; }

    std::string getGameName() const { return settings.text("SDK_CONFIG_GAME_NAME"); }
    std::string getPackageName() const { return settings.text("SDK_CONFIG_PACKAEG_NAME"); } // misspelt so in the files
    std::string getCompanyName() const { return settings.text("SDK_CONFIG_COMPANY_NAME"); }
    std::string getCompanyPhone() const { return settings.text("SDK_CONFIG_COMPANY_PHONE"); }

    /// Where a channel's own servers report to.
    std::string getPayNotifyUrl(int sdkId) const { return settings.textFor(sdkId, "PAY_NOTIFY_URL"); }
    std::string getLoginNotifyUrl(int sdkId) const { return settings.textFor(sdkId, "LOGIN_NOTIFY_URL"); }

    std::string getQXTalkingDataId() const { return settings.text("QXTALKINGDATA_ID"); }
    std::string getQXTalkingDataGroupId() const { return settings.text("QXTALKINGDATA_GROUPID"); }
    std::string getIapppayAppID() const { return settings.text("IAPPAY_APP_ID"); }
    std::string getIapppayPrivateKey() const { return settings.text("IAPPAY_PRIVATE_KEY"); }
    std::string getMMAppID() const { return settings.text("MM_APP_ID"); }
    std::string getMMAppKey() const { return settings.text("MM_APP_KEY"); }
    std::string getAliPayTVKey() const { return settings.text("ALIPAYTV_KEY"); }
    std::string getAliPayTVSecret() const { return settings.text("ALIPAYTV_SECRET"); }
    std::string getBaiduPayAppID() const { return settings.text("BAIDU_PAY_APP_ID"); }
    std::string getBaiduPayAppKey() const { return settings.text("BAIDU_PAY_APP_KEY"); }
    std::string getAliPayPartner() const { return settings.text("ALIPAY_PARTNER"); }
    std::string getAliPaySellerId() const { return settings.text("ALIPAY_SELLER_ID"); }
    std::string getAliPayPrivateKey() const { return settings.text("ALIPAY_PRIVATE_KEY"); }
    std::string getXiaoMiAppID() const { return settings.text("XIAOMI_APP_ID"); }
    std::string getXiaoMiAppKey() const { return settings.text("XIAOMI_APP_KEY"); }
    std::string getXiaoMiAppSecret() const { return settings.text("XIAOMI_APP_SECRET"); }
    std::string getBaiduAppXApiKey() const { return settings.text("BAIDU_APPX_API_KEY"); }
    std::string getBaiduAppXAdID() const { return settings.text("BAIDU_APPX_AD_ID"); }
    std::string getBaiduAppXAdType() const { return settings.text("BAIDU_APPX_AD_TYPE"); }
    std::string getWOAppID() const { return settings.text("WO_APP_ID"); }
    std::string getWOChannel() const { return settings.text("WO_CHANNEL"); }
    std::string getOppoKey() const { return settings.text("OPPO_KEY"); }
    std::string getOppoSecret() const { return settings.text("OPPO_SECRET"); }
    std::string getHisenseName() const { return settings.text("HISENSE_NAME"); }
    std::string getHisenseKey() const { return settings.text("HISENSE_KEY"); }
    std::string getHisensePayAccount() const { return settings.text("HISENSE_PAY_ACCOUNT"); }
    std::string getPuTaoSignKey() const { return settings.text("PUTAO_SIGN_KEY"); }
    std::string getPuTaoVerifyKey() const { return settings.text("PUTAO_VERIFY_KEY"); }
    std::string getPuTaoDeveloperID() const { return settings.text("PUTAO_DEVELOPER_ID"); }
    std::string getEGameTVGameID() const { return settings.text("EGAMETV_GAME_ID"); }
    std::string getSkyWorthAppCode() const { return settings.text("SKYWORTH_APP_CODE"); }
    std::string getVtionChannelID() const { return settings.text("VTION_CHANNEL_ID"); }
    std::string getAtetID() const { return settings.text("ATET_ID"); }
    std::string getAtetKey() const { return settings.text("ATET_KEY"); }
    std::string getVoginsChannelID() const { return settings.text("VOGINS_CHANNEL_ID"); }
    std::string getVoginsAppID() const { return settings.text("VOGINS_APP_ID"); }
    std::string getYstGameKey() const { return settings.text("YST_GAME_KEY"); }
    std::string getYstGameID() const { return settings.text("YST_GAME_ID"); }
    std::string getMipayID() const { return settings.text("MIPAY_ID"); }
    std::string getMipayKey() const { return settings.text("MIPAY_KEY"); }
    std::string getTaishanGameID() const { return settings.text("TAISHAN_GAME_ID"); }
    std::string getTaishanKey() const { return settings.text("TAISHAN_KEY"); }
    std::string getHWPayRsaPublic() const { return settings.text("HUAWEI_PAY_RSA_PUBLIC"); }
    std::string getHuaweiAppid() const { return settings.text("HUAWEI_APP_ID"); }
    std::string getHuaweiPayid() const { return settings.text("HUAWEI_PAY_ID"); }
    std::string getHWPayPrivateKey() const { return settings.text("HUAWEI_PAY_PRIVATE_KEY"); }
    std::string getHWBuoSecretKey() const { return settings.text("HUAWEI_BUO_SECRET_KEY"); }

private:
    bool loaded = false;
    Settings settings;
};

/// A log line of the channels, written only in debug mode.
template <class... Args>
void channelLog(fmt::format_string<Args...> format, Args&&... args)
{
    if (SDKConfig::getInstance()->isDebugMode())
        vela2d::log(format, std::forward<Args>(args)...);
}

} // namespace quxanta
