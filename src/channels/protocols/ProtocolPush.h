#pragma once

#include "channels/protocols/ResultListeners.h"
#include "engine/plugin/PluginProtocol.h"

namespace vela2d::plugin {

/// A push service's plug-in. It only ever speaks to us: once when the device is bound, then for every notification.
/// The listener must outlive the plug-in, or be set to null first.
class ProtocolPush : public PluginProtocol {
public:
    ProtocolPush() : PluginProtocol("ProtocolPush") {}

    void setPushListener(PushListener* pushListener) { listener = pushListener; }

    void onBindResult(PushResultCode code, const StringMap& info);
    void onNotificationResult(const std::string& first, const std::string& second, const std::string& third);

private:
    bool hasListener() const;

    PushListener* listener = nullptr;
};

} // namespace vela2d::plugin
