#pragma once

#include "CellManager/Cell.h"
#include "channels/ThirdManager.h"

namespace quxanta {

/// Runs one login with the outside account provider of this build, and keeps what the provider said.
class CellThirdAccount : public Cell, public vela2d::Singleton<CellThirdAccount> {
public:
    using Info = const vela2d::ValueMap&;

    void start() override;
    /// A code other than success, failure and cancellation is kept, but is not the end of the login.
    void onLoginResult(LoginResultCode code, Info info);

    int getLoginResultCode() const { return resultCode; }
    Info getLoginResultInfo() const { return resultInfo; }

    // What is particular to a provider's result.
    void onLoginGameBaseResult(LoginResultCode code, Info info);
    void onLoginBDResult(LoginResultCode code, Info info);
    void onLoginHuaWeiResult(LoginResultCode code, Info info);
    void onLogin360Result(LoginResultCode, Info) {}
    /// No server of ours takes this provider's "authorizationCode".
    void onLoginXinyouResult(LoginResultCode, Info) {}

private:
    int resultCode = vela2d::plugin::LOGIN_RESULT_FAIL;
    vela2d::ValueMap resultInfo;
};

} // namespace quxanta
