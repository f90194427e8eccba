#include "channels/ThirdAccount.h"

#include "CellManager/Deployment.h"
#include "channels/SDKConfig.h"
#include "channels/protocols/ProtocolPay.h"

namespace quxanta {
namespace {

using vela2d::plugin::StringMap;

struct AccountProvider {
    StringMap parameters;
    const char* logLine = nullptr;
};

const std::map<int, AccountProvider>& providers()
{
    static const std::map<int, AccountProvider> table{
        {SDK_GameBase, {.parameters = {{"flag", "1"}}}},
        {SDK_360, {.parameters = {{"loginFlag", "1"}}}},
        {SDK_Xinyou, {.parameters = {{"appKey", ""}}}},
        {SDK_Mipay, {.parameters = {{"flag", "1"}}}},
        {SDK_Baidu,
         {.parameters = {{"appKey", Deployment::get("BAIDU_LOGIN_APP_KEY")},
                         {"appID", Deployment::get("BAIDU_LOGIN_APP_ID")}},
          .logLine = ">>>>>>>>>>>>>>[loginAccountBaidu] Login Start"}},
        {SDK_XiaoMi, {.parameters = {{"flag", "1"}}, .logLine = "LoginAccountXiaoMi"}},
        {SDK_Huawei, {.parameters = {{"flag", "1"}}}},
    };
    return table;
}

} // namespace

bool ThirdAccount::login(Listener listener)
{
    const int id = SDKConfig::getInstance()->getAccountSdkID();
    channelLog("[ ThirdAccount login AccountSDKID = {} ]", id);
    return loginThrough(id, listener);
}

ThirdSDKInit::Pay ThirdAccount::getProtocolLogin(int id)
{
    return providers().contains(id) ? ThirdSDKInit::getInstance()->getPay(id) : nullptr;
}

bool ThirdAccount::thirdLogin(const StringMap& parameters, int id, Listener listener)
{
    const auto protocol = getProtocolLogin(id);
    if (!protocol)
        return false;
    protocol->setLoginListener(listener); // first, since the result may come at once
    protocol->pluginLogin(parameters);
    return true;
}

bool ThirdAccount::loginThrough(int id, Listener listener)
{
    if (!providers().contains(id)) {
        channelLog("插件登录(未知的SDKID)");
        return false;
    }
    const AccountProvider& provider = providers().at(id);
    if (provider.logLine)
        channelLog("{}", provider.logLine);
    return thirdLogin(provider.parameters, id, listener);
}

} // namespace quxanta
