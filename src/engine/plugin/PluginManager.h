#pragma once

#include "engine/core/Singleton.h"
#include "engine/plugin/PluginFactory.h"

namespace vela2d::plugin {

/// Owns the loaded plug-ins, one for each name. Whoever remembers one holds it weakly, since anybody may unload it.
/// Main thread only.
class PluginManager : public Singleton<PluginManager> {
public:
    PluginFactory& getFactory() { return factory; }

    /// The plug-in of that name, created if need be; null if it cannot be.
    std::shared_ptr<PluginProtocol> loadPlugin(const std::string& name);
    void unloadPlugin(const std::string& name) { plugins.erase(name); }

    /// The loaded plug-in that a result from Java is meant for; null if there is none.
    std::shared_ptr<PluginProtocol> findByJavaClass(const std::string& className) const;

private:
    PluginFactory factory;
    std::map<std::string, std::shared_ptr<PluginProtocol>> plugins;
};

} // namespace vela2d::plugin
