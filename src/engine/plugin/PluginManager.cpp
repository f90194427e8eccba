/*
 * Keeps plug-ins under the names they were loaded by, so loading a name again returns the same
 * object until it is unloaded.
 */
#include "engine/plugin/PluginManager.h"

namespace vela2d::plugin {

std::shared_ptr<PluginProtocol> PluginManager::loadPlugin(const std::string& name)
{
    if (const auto loaded = plugins.find(name); loaded != plugins.end())
        return loaded->second;
    auto plugin = factory.createPlugin(name);
    // A failure is not remembered, so a later load of that name tries again.
    if (plugin)
        plugins.emplace(name, plugin);
    return plugin;
}

std::shared_ptr<PluginProtocol> PluginManager::findByJavaClass(const std::string& className) const
{
    for (const auto& [name, plugin] : plugins)
        if (plugin->getJavaClassName() == className)
            return plugin;
    return nullptr;
}

} // namespace vela2d::plugin
