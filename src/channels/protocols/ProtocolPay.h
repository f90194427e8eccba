#pragma once

#include "channels/protocols/ResultListeners.h"
#include "engine/plugin/PluginProtocol.h"

namespace vela2d::plugin::combined {

/// A provider's plug-in that takes payments and, for some providers, logins. Across all of them only one payment and
/// one login run at a time. A listener must outlive the plug-in, or be set to null first.
class ProtocolPay : public PluginProtocol {
public:
    ProtocolPay() : PluginProtocol("ProtocolPay") {}
    ~ProtocolPay() override;

    void setResultListener(PayResultListener* listener) { resultListener = listener; }
    void setLoginListener(LoginResultListener* listener) { loginListener = listener; }

    static bool isPaying() { return m_bPaying; }

    /// False if the request was dropped because another payment runs. Otherwise a result follows, perhaps at once.
    bool payForProduct(const StringMap& product);
    void onPayResult(PayResultCode code, const std::string& message);

    /// While a login runs, its result answers this request too.
    void pluginLogin(const StringMap& info);
    void onLoginResult(LoginResultCode code, const StringMap& info);

private:
    static inline bool m_bPaying = false;
    static inline bool m_bLoging = false;

    StringMap productInFlight;
    bool loginInFlight = false;
    LoginResultListener* loginListener = nullptr;
    PayResultListener* resultListener = nullptr;
};

} // namespace vela2d::plugin::combined
