#pragma once

#include "engine/plugin/PluginProtocol.h"

namespace vela2d::plugin {

/// A plug-in that shows advertisements over the game.
class ProtocolAds : public PluginProtocol {
public:
    ProtocolAds() : PluginProtocol("ProtocolAds") {}

    void showAds(const StringMap& info, int position)
    {
        method("showAds", "(Ljava/util/Hashtable;I)V").call(info, position);
    }

    void hideAds(const StringMap& info) { callWithMap("hideAds", info); }
};

} // namespace vela2d::plugin
