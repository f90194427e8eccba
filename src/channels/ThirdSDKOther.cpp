#include "channels/ThirdSDKOther.h"

#include "channels/SDKConfig.h"
#include "channels/ThirdAds.h"
#include "channels/ThirdPay.h"
#include "channels/protocols/ProtocolPay.h"
#include "engine/plugin/ProtocolAds.h"

#include <algorithm>

namespace quxanta {
namespace {

struct Exit {
    SDKID id;
    const char* function;
    const char* askedLine;
    const char* leavingLine;
};

constexpr Exit kExits[] = {
    {SDK_GameBase, "exitGame", "SceneMain::keyBackClicked. SDK_GameBase.....................", "PZL:移动基地退出"},
    {SDK_360, "SDKQuit", "SceneMain::keyBackClicked. SDK_360.....................", "PZL:360退出"},
};

} // namespace

bool ThirdSDKOther::doKeyBackClicked()
{
    const auto exit = std::ranges::find(kExits, SDKConfig::getInstance()->getAccountSdkID(), &Exit::id);
    if (exit == std::end(kExits))
        return false;
    channelLog("{}", exit->askedLine);
    const auto plugin = ThirdSDKInit::getInstance()->getPay(exit->id);
    if (!plugin)
        return false;
    channelLog("{}", exit->leavingLine);
    plugin->callFuncWithParam(exit->function, {});
    return true;
}

void ThirdSDKOther::callFuncWithParam(SDKID id, const std::string& name, const std::vector<std::string>& params)
{
    // An account provider's plug-in is its payment plug-in, so this finds those too.
    std::shared_ptr<vela2d::plugin::PluginProtocol> plugin = ThirdPay::getInstance()->getProtocolPay(id);
    if (!plugin)
        plugin = ThirdAds::getInstance()->getProtocolAds(id);
    if (plugin)
        plugin->callFuncWithParam(name, params);
    else
        channelLog("callFuncWithParam Faile sdkPtr point is null. sdkId : {}", static_cast<int>(id));
}

} // namespace quxanta
