#include "channels/protocols/ProtocolPush.h"

#include <fmt/core.h>

namespace vela2d::plugin {

void ProtocolPush::onBindResult(PushResultCode code, const StringMap& info)
{
    if (hasListener())
        listener->onBindResult(code, info);
    javaLog(fmt::format("Push result is : {}", code));
}

void ProtocolPush::onNotificationResult(const std::string& first, const std::string& second, const std::string& third)
{
    if (hasListener())
        listener->onNotificationResult(first, second, third);
    javaLog(fmt::format("onNotificationResult : {}, {}, {}", first, second, third));
}

bool ProtocolPush::hasListener() const
{
    if (!listener)
        javaLog("Result listener is null!");
    return listener != nullptr;
}

} // namespace vela2d::plugin
