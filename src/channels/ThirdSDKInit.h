#pragma once

#include "channels/SDKID.h"
#include "engine/core/Singleton.h"

#include <map>
#include <memory>

namespace vela2d::plugin {
class PluginProtocol;
class ProtocolAds;
namespace combined {
class ProtocolPay;
}
} // namespace vela2d::plugin

namespace quxanta {

/// The registry of the providers' plug-ins, with one slot for each channel. A plug-in is loaded and given its settings
/// when it is first asked for; one that the application lacks is null, and is tried again the next time. The engine
/// owns the plug-ins and the slots only watch them, so unloading one that two channels share empties both slots.
class ThirdSDKInit : public vela2d::Singleton<ThirdSDKInit> {
public:
    using Pay = std::shared_ptr<vela2d::plugin::combined::ProtocolPay>;
    using Ads = std::shared_ptr<vela2d::plugin::ProtocolAds>;

    /// Null too for a channel of the other kind, and for a number that is no channel.
    Pay getPay(int sdkId);
    Ads getAds(int sdkId);

    void loadSDK(int sdkId);
    /// Eleven of the payment channels stay loaded even so.
    void unloadAll();

    Pay getIAPIapppay() { return getPay(SDK_Iapppay); }
    Pay getIAPUnipay() { return getPay(SDK_Unipay); }
    Pay getIAPCmpay() { return getPay(SDK_Cmpay); }
    Pay getIAPCtcpay() { return getPay(SDK_Ctcpay); }
    Pay getIAPCmgame() { return getPay(SDK_GameBase); }
    Pay getIAPAlipayTV() { return getPay(SDK_AlipayTV); }
    Pay getIAPCmgameChannel() { return getPay(SDK_GameBaseChannel); }
    Pay getIAPOppo() { return getPay(SDK_Oppo); }
    Pay getIAP360() { return getPay(SDK_360); }
    Pay getIAPAtet() { return getPay(SDK_Atet); }
    Pay getIAPHisense() { return getPay(SDK_Hisense); }
    Pay getIAPPutao() { return getPay(SDK_Putao); }
    Pay getIAPAliScan() { return getPay(SDK_AliScan); }
    Pay getIAPDrPeng() { return getPay(SDK_DrPeng); }
    Pay getIAPQifan() { return getPay(SDK_Qifan); }
    Pay getIAPEgameTV() { return getPay(SDK_EgameTV); }
    Pay getIAPSkyworth() { return getPay(SDK_Skyworth); }
    Pay getIAPLeTV() { return getPay(SDK_LeTV); }
    Pay getIAPVtion() { return getPay(SDK_Vtion); }
    Pay getIAPShafa() { return getPay(SDK_Shafa); }
    Pay getIAPXinyou() { return getPay(SDK_Xinyou); }
    Pay getIAPVogins() { return getPay(SDK_Vogins); }
    Pay getIAPYst() { return getPay(SDK_Yst); }
    Pay getIAPSMSTV() { return getPay(SDK_SmsTV); }
    Pay getIAPMipay() { return getPay(SDK_Mipay); }
    Pay getIAPBaidu() { return getPay(SDK_Baidu); }
    Pay getIAPXiaoMi() { return getPay(SDK_XiaoMi); }
    Pay getIAPTaishan() { return getPay(SDK_Taishan); }
    Pay getIAPHeMobile() { return getPay(SDK_HeMobile); }
    Pay getIAPCyberCloud() { return getPay(SDK_CyberCloud); }
    Pay getIAPAlipay() { return getPay(SDK_Alipay); }
    Pay getIAPHuawei() { return getPay(SDK_Huawei); }
    Pay getIAPWangsu() { return getPay(SDK_Wangsu); }
    Pay getIAPDangbei() { return getPay(SDK_Dangbei); }
    Pay getIAPHuan() { return getPay(SDK_Huan); }
    Pay getIAPAppStore() { return getPay(SDK_AppStore); }
    Ads getADSBaiduAppX() { return getAds(SDK_BaiduAppX); }
    Ads getADSBaiduPX() { return getAds(SDK_BaiduPX); }

    void loadIAPIapppay() { load(SDK_Iapppay); }
    void loadIAPUnipay() { load(SDK_Unipay); }
    void loadIAPCmpay() { load(SDK_Cmpay); }
    void loadIAPCtcpay() { load(SDK_Ctcpay); }
    void loadIAPCmgame() { load(SDK_GameBase); }
    void loadIAPAlipayTV() { load(SDK_AlipayTV); }
    void loadIAPCmgameChannel() { load(SDK_GameBaseChannel); }
    void loadIAPOppo() { load(SDK_Oppo); }
    void loadIAP360() { load(SDK_360); }
    void loadIAPAtet() { load(SDK_Atet); }
    void loadIAPHisense() { load(SDK_Hisense); }
    void loadIAPPutao() { load(SDK_Putao); }
    void loadIAPAliScan() { load(SDK_AliScan); }
    void loadIAPDrPeng() { load(SDK_DrPeng); }
    void loadIAPQifan() { load(SDK_Qifan); }
    void loadIAPEgameTV() { load(SDK_EgameTV); }
    void loadIAPSkyworth() { load(SDK_Skyworth); }
    void loadIAPLeTV() { load(SDK_LeTV); }
    void loadIAPVtion() { load(SDK_Vtion); }
    void loadIAPShafa() { load(SDK_Shafa); }
    void loadIAPXinyou() { load(SDK_Xinyou); }
    void loadIAPVogins() { load(SDK_Vogins); }
    void loadIAPYst() { load(SDK_Yst); }
    void loadIAPSMSTV() { load(SDK_SmsTV); }
    void loadIAPMipay() { load(SDK_Mipay); }
    void loadIAPBaidu() { load(SDK_Baidu); }
    void loadIAPXiaoMi() { load(SDK_XiaoMi); }
    void loadIAPTaishan() { load(SDK_Taishan); }
    void loadIAPHeMobile() { load(SDK_HeMobile); }
    void loadIAPCyberCloud() { load(SDK_CyberCloud); }
    void loadIAPAlipay() { load(SDK_Alipay); }
    void loadIAPHuawei() { load(SDK_Huawei); }
    void loadIAPWangsu() { load(SDK_Wangsu); }
    void loadIAPDangbei() { load(SDK_Dangbei); }
    void loadIAPHuan() { load(SDK_Huan); }
    void loadIAPAppStore() { load(SDK_AppStore); }
    void loadADSBaiduAppX() { load(SDK_BaiduAppX); }
    void loadADSBaiduPX() { load(SDK_BaiduPX); }

    void unloadIAPIapppay() { unload(SDK_Iapppay); }
    void unloadIAPUnipay() { unload(SDK_Unipay); }
    void unloadIAPCmpay() { unload(SDK_Cmpay); }
    void unloadIAPCtcpay() { unload(SDK_Ctcpay); }
    void unloadIAPCmgame() { unload(SDK_GameBase); }
    void unloadIAPAlipayTV() { unload(SDK_AlipayTV); }
    void unloadIAPCmgameChannel() { unload(SDK_GameBaseChannel); }
    void unloadIAPOppo() { unload(SDK_Oppo); }
    void unloadIAP360() { unload(SDK_360); }
    void unloadIAPAtet() { unload(SDK_Atet); }
    void unloadIAPHisense() { unload(SDK_Hisense); }
    void unloadIAPPutao() { unload(SDK_Putao); }
    void unloadIAPAliScan() { unload(SDK_AliScan); }
    void unloadIAPDrPeng() { unload(SDK_DrPeng); }
    void unloadIAPQifan() { unload(SDK_Qifan); }
    void unloadIAPEgameTV() { unload(SDK_EgameTV); }
    void unloadIAPSkyworth() { unload(SDK_Skyworth); }
    void unloadIAPLeTV() { unload(SDK_LeTV); }
    void unloadIAPVtion() { unload(SDK_Vtion); }
    void unloadIAPShafa() { unload(SDK_Shafa); }
    void unloadIAPXinyou() { unload(SDK_Xinyou); }
    void unloadIAPVogins() { unload(SDK_Vogins); }
    void unloadIAPYst() { unload(SDK_Yst); }
    void unloadIAPSMSTV() { unload(SDK_SmsTV); }
    void unloadIAPMipay() { unload(SDK_Mipay); }
    void unloadIAPBaidu() { unload(SDK_Baidu); }
    void unloadIAPXiaoMi() { unload(SDK_XiaoMi); }
    void unloadIAPTaishan() { unload(SDK_Taishan); }
    void unloadIAPHeMobile() { unload(SDK_HeMobile); }
    void unloadIAPCyberCloud() { unload(SDK_CyberCloud); }
    void unloadIAPAlipay() { unload(SDK_Alipay); }
    void unloadIAPHuawei() { unload(SDK_Huawei); }
    void unloadIAPWangsu() { unload(SDK_Wangsu); }
    void unloadIAPDangbei() { unload(SDK_Dangbei); }
    void unloadIAPHuan() { unload(SDK_Huan); }
    void unloadIAPAppStore() { unload(SDK_AppStore); }
    void unloadADSBaiduAppX() { unload(SDK_BaiduAppX); }
    void unloadADSBaiduPX() { unload(SDK_BaiduPX); }

private:
    std::shared_ptr<vela2d::plugin::PluginProtocol> get(int sdkId);
    std::shared_ptr<vela2d::plugin::PluginProtocol> load(int sdkId);
    void unload(int sdkId);

    std::map<int, std::weak_ptr<vela2d::plugin::PluginProtocol>> slots;
};

} // namespace quxanta
