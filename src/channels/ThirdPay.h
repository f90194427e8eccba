#pragma once

#include "channels/ProductForThirdPay.h"
#include "channels/ThirdSDKInit.h"
#include "channels/protocols/ResultListeners.h"

namespace quxanta {

/// Hands a purchase to the plug-in of its payment channel, in the words that this provider expects. Every operation
/// that pays answers whether a plug-in took the request; only then does the listener hear a result.
class ThirdPay : public vela2d::Singleton<ThirdPay> {
public:
    using Listener = vela2d::plugin::PayResultListener*;

    bool pay(const ProductForThirdPay& purchase, Listener listener);

    ThirdSDKInit::Pay getProtocolPay(int sdkId);
    bool thirdPay(const vela2d::plugin::StringMap& parameters, int sdkId, Listener listener);

    // Each pays for the latest request through one particular channel.
    bool payIapppay(Listener listener) { return payThrough(SDK_Iapppay, listener); }
    bool payUnipay(Listener listener) { return payThrough(SDK_Unipay, listener); }
    bool payCmpay(Listener listener) { return payThrough(SDK_Cmpay, listener); }
    bool payCtcpay(Listener listener) { return payThrough(SDK_Ctcpay, listener); }
    bool payGameBase(Listener listener) { return payThrough(SDK_GameBase, listener); }
    bool payAlipayTV(Listener listener) { return payThrough(SDK_AlipayTV, listener); }
    bool payGameBaseChannel(Listener listener) { return payThrough(SDK_GameBaseChannel, listener); }
    bool payPluginOppo(Listener listener) { return payThrough(SDK_Oppo, listener); }
    bool payPlugin360(Listener listener) { return payThrough(SDK_360, listener); }
    bool payAtet(Listener listener) { return payThrough(SDK_Atet, listener); }
    bool payHisense(Listener listener) { return payThrough(SDK_Hisense, listener); }
    bool payPutao(Listener listener) { return payThrough(SDK_Putao, listener); }
    bool payAliScan(Listener listener) { return payThrough(SDK_AliScan, listener); }
    bool payDrPeng(Listener listener) { return payThrough(SDK_DrPeng, listener); }
    bool payQifan(Listener listener) { return payThrough(SDK_Qifan, listener); }
    bool payEgameTV(Listener listener) { return payThrough(SDK_EgameTV, listener); }
    bool paySkyworth(Listener listener) { return payThrough(SDK_Skyworth, listener); }
    bool payLeTV(Listener listener) { return payThrough(SDK_LeTV, listener); }
    bool payVtion(Listener listener) { return payThrough(SDK_Vtion, listener); }
    bool payShafa(Listener listener) { return payThrough(SDK_Shafa, listener); }
    bool payXinyou(Listener listener) { return payThrough(SDK_Xinyou, listener); }
    bool payVogins(Listener listener) { return payThrough(SDK_Vogins, listener); }
    bool payYst(Listener listener) { return payThrough(SDK_Yst, listener); }
    bool paySmsTV(Listener listener) { return payThrough(SDK_SmsTV, listener); }
    bool payMipay(Listener listener) { return payThrough(SDK_Mipay, listener); }
    bool payBaidu(Listener listener) { return payThrough(SDK_Baidu, listener); }
    bool payXiaoMI(Listener listener) { return payThrough(SDK_XiaoMi, listener); }
    bool payTaishan(Listener listener) { return payThrough(SDK_Taishan, listener); }
    bool payHeMobile(Listener listener) { return payThrough(SDK_HeMobile, listener); }
    bool payCyberCloud(Listener listener) { return payThrough(SDK_CyberCloud, listener); }
    bool payAlipay(Listener listener) { return payThrough(SDK_Alipay, listener); }
    bool payHuawei(Listener listener) { return payThrough(SDK_Huawei, listener); }
    bool PayWangsu(Listener listener) { return payThrough(SDK_Wangsu, listener); }
    bool PayDangbei(Listener listener) { return payThrough(SDK_Dangbei, listener); }
    bool PayHuan(Listener listener) { return payThrough(SDK_Huan, listener); }
    bool payAppStore(Listener listener) { return payThrough(SDK_AppStore, listener); }

private:
    bool payThrough(int sdkId, Listener listener);

    ProductForThirdPay request;
};

} // namespace quxanta
