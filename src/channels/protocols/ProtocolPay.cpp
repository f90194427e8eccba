#include "channels/protocols/ProtocolPay.h"

#include <fmt/core.h>

#include <utility>

namespace vela2d::plugin::combined {

/// No result reaches a plug-in that has been unloaded, so its payment or login must not block all later ones.
ProtocolPay::~ProtocolPay()
{
    if (!productInFlight.empty())
        m_bPaying = false;
    if (loginInFlight)
        m_bLoging = false;
}

bool ProtocolPay::payForProduct(const StringMap& product)
{
    if (m_bPaying) {
        javaLog("Now is paying");
        return false;
    }
    if (product.empty()) {
        javaLog("The product info is empty!");
        onPayResult(PAY_RESULT_FAIL, "Product info error");
        return true;
    }
    m_bPaying = true;
    productInFlight = product;
    if (!callWithMap("payForProduct", product))
        onPayResult(PAY_RESULT_FAIL, "支付插件不可用");
    return true;
}

void ProtocolPay::onPayResult(PayResultCode code, const std::string& message)
{
    m_bPaying = false;
    const StringMap product = std::exchange(productInFlight, {}); // the listener may start the next payment
    javaLog(fmt::format("Pay result is : {}({})", static_cast<int>(code), message));
    if (resultListener)
        resultListener->onPayResult(code, message, product);
    else
        javaLog("Result listener is null!");
}

void ProtocolPay::pluginLogin(const StringMap& info)
{
    if (m_bLoging) {
        javaLog("Now is loging");
        return;
    }
    if (info.empty()) {
        javaLog("The login info is empty!");
        onLoginResult(LOGIN_RESULT_FAIL, {});
        return;
    }
    m_bLoging = loginInFlight = true;
    if (!callWithMap("pluginLogin", info))
        onLoginResult(LOGIN_RESULT_FAIL, {});
}

void ProtocolPay::onLoginResult(LoginResultCode code, const StringMap& info)
{
    m_bLoging = loginInFlight = false;
    javaLog(fmt::format("Login result is : {}", static_cast<int>(code)));
    if (loginListener)
        loginListener->onLoginResult(code, info);
    else
        javaLog("Login result listener is null!");
}

} // namespace vela2d::plugin::combined
