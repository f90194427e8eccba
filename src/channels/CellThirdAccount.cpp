#include "channels/CellThirdAccount.h"

#include "channels/SDKConfig.h"
#include "engine/audio/AudioEngine.h"

namespace quxanta {
namespace {

using enum vela2d::plugin::LoginResultCode;

std::string entry(const vela2d::ValueMap& info, const std::string& key)
{
    const auto found = info.find(key);
    return found == info.end() ? "" : found->second.asString();
}

struct TokenLines {
    const char* heading;
    const char* granted;
    const char* failed;
    const char* cancelled;
};

/// Says whether a token came, but never what it is.
void logOutcome(LoginResultCode code, const vela2d::ValueMap& info, const TokenLines& lines)
{
    vela2d::log("{}", lines.heading);
    if (code == LOGIN_RESULT_SUCCESS)
        vela2d::log("{}{}", lines.granted, entry(info, "accessToken").empty() ? "(none)" : "(hidden)");
    else if (code == LOGIN_RESULT_FAIL)
        vela2d::log("{}", lines.failed);
    else if (code == LOGIN_RESULT_CANCEL)
        vela2d::log("{}", lines.cancelled);
}

} // namespace

void CellThirdAccount::start()
{
    ThirdManager* hub = ThirdManager::getInstance();
    hub->addLoginResultDelegate(this, std::bind_front(&CellThirdAccount::onLoginResult, this));
    if (!hub->login()) {
        resultCode = LOGIN_RESULT_FAIL;
        fail(0);
    }
}

void CellThirdAccount::onLoginResult(LoginResultCode code, Info info)
{
    switch (SDKConfig::getInstance()->getAccountSdkID()) {
    case SDK_360: onLogin360Result(code, info); break;
    case SDK_Baidu: onLoginBDResult(code, info); break;
    case SDK_GameBase: onLoginGameBaseResult(code, info); break;
    }
    resultCode = code;
    resultInfo = info;
    if (code == LOGIN_RESULT_SUCCESS)
        success(0);
    else if (code == LOGIN_RESULT_FAIL || code == LOGIN_RESULT_CANCEL)
        fail(0);
}

/// This provider's own start screen asks the player whether they want sound.
void CellThirdAccount::onLoginGameBaseResult(LoginResultCode code, Info info)
{
    const std::string wanted = entry(info, "musicStatus");
    if (code != LOGIN_RESULT_SUCCESS || (wanted != "true" && wanted != "false"))
        return;
    const float volume = wanted == "true" ? 1 : 0;
    vela2d::AudioEngine::getInstance()->setEffectsVolume(volume);
    vela2d::AudioEngine::getInstance()->setBackgroundMusicVolume(volume);
}

void CellThirdAccount::onLoginBDResult(LoginResultCode code, Info info)
{
    logOutcome(code, info,
               {.heading = "PZQ:LoginBDResult ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
                .granted = "PZQ:百度支付sdk返回结果:accessToken:",
                .failed = "PZQ:百度支付sdk获取accessToken失败",
                .cancelled = "PZQ:百度支付sdk取消登录"});
}

void CellThirdAccount::onLoginHuaWeiResult(LoginResultCode code, Info info)
{
    logOutcome(code, info,
               {.heading = "PZQ:LoginHuaWeiResult ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
                .granted = "PZQ:华为支付sdk返回结果:accessToken:",
                .failed = "PZQ:华为sdk获取accessToken失败",
                .cancelled = "PZQ:华为sdk取消登录"});
}

} // namespace quxanta
