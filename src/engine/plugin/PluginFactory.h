#pragma once

#include "engine/plugin/PluginProtocol.h"

#include <functional>
#include <map>
#include <memory>

namespace vela2d::plugin {

/// Has the Java side create a plug-in, asks it what type it is, and gives it the protocol of that type. Types 1 to 6
/// are the engine's own; an application adds further ones.
class PluginFactory {
public:
    PluginFactory();

    template <class Protocol>
    void addType(int type)
    {
        makers[type] = [] { return std::make_shared<Protocol>(); };
    }

    /// Null if there is no such Java class, or no protocol for its type.
    std::shared_ptr<PluginProtocol> createPlugin(const std::string& name) const;

private:
    std::map<int, std::function<std::shared_ptr<PluginProtocol>()>> makers;
};

} // namespace vela2d::plugin
