#pragma once

#include "channels/ThirdSDKInit.h"
#include "channels/protocols/ResultListeners.h"

namespace quxanta {

/// Logs the player in with an outside provider's account. Every operation that logs in answers whether a plug-in took
/// the request; only then does the listener hear a result.
class ThirdAccount : public vela2d::Singleton<ThirdAccount> {
public:
    using Listener = vela2d::plugin::LoginResultListener*;

    /// Through the provider that the channel configuration names.
    bool login(Listener listener);

    /// Null for a channel that has no accounts.
    ThirdSDKInit::Pay getProtocolLogin(int id);
    bool thirdLogin(const vela2d::plugin::StringMap& parameters, int id, Listener listener);

    bool loginAccountGameBase(Listener listener) { return loginThrough(SDK_GameBase, listener); }
    bool loginAccount360(Listener listener) { return loginThrough(SDK_360, listener); }
    bool loginAccountXinyou(Listener listener) { return loginThrough(SDK_Xinyou, listener); }
    bool LoginAccountMipay(Listener listener) { return loginThrough(SDK_Mipay, listener); }
    bool loginAccountBaidu(Listener listener) { return loginThrough(SDK_Baidu, listener); }
    bool LoginAccountXiaoMi(Listener listener) { return loginThrough(SDK_XiaoMi, listener); }
    bool LoginAccountHuawei(Listener listener) { return loginThrough(SDK_Huawei, listener); }

private:
    bool loginThrough(int id, Listener listener);
};

} // namespace quxanta
