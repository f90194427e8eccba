#pragma once

#include <map>
#include <string>
#include <vector>

namespace vela2d::plugin {

using StringMap = std::map<std::string, std::string>;

// The codes come from Java as they are, so values without a name occur too.
enum PayResultCode : int { PAY_RESULT_SUCCESS, PAY_RESULT_FAIL, PAY_RESULT_CANCEL, PAY_RESULT_TIMEOUT };
enum LoginResultCode : int { LOGIN_RESULT_SUCCESS, LOGIN_RESULT_FAIL, LOGIN_RESULT_CANCEL };
/// Each push plug-in has codes of its own.
using PushResultCode = int;
/// How a request for a provider's product list ended.
using IAPProductRequest = int;

/// Hears how payments end.
class PayResultListener {
public:
    /// `info` is what the plug-in was asked to pay for.
    virtual void onPayResult(PayResultCode code, const std::string& message, const StringMap& info) = 0;
    virtual void onRequestProductsResult(IAPProductRequest, const std::vector<StringMap>&) {}

protected:
    ~PayResultListener() = default;
};

/// Hears how logins with an outside account end.
class LoginResultListener {
public:
    virtual void onLoginResult(LoginResultCode code, const StringMap& info) = 0;

protected:
    ~LoginResultListener() = default;
};

/// Hears from a push service.
class PushListener {
public:
    virtual void onBindResult(PushResultCode code, const StringMap& info) = 0;
    /// What the three texts mean is up to the plug-in.
    virtual void onNotificationResult(const std::string& first, const std::string& second,
                                      const std::string& third) = 0;

protected:
    ~PushListener() = default;
};

} // namespace vela2d::plugin
