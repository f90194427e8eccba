/*
 * Creates plugin objects that wrap Java ones. `createPlugin` has the Java class `PluginWrapper`
 * make the object and tell its type number, picks the maker registered for that number, and ties
 * the new protocol to the Java object. An empty name, a missing class or a type without a maker
 * gives null.
 */
#include "engine/plugin/PluginFactory.h"

#include "engine/core/Log.h"
#include "engine/plugin/ProtocolAds.h"

namespace vela2d::plugin {
namespace {

constexpr std::string_view kLogTag = "PluginFactory";

// The numbers must match those that Java's `getPluginType` returns: `Ads` is 1, and the rest count
// up to `Social` at 6.
enum EngineType { Ads = 1, Analytics, SinglePurchase, Share, User, Social };

jni::Method wrapperMethod(const std::string& name, const std::string& signature)
{
    auto method = jni::Method::findStatic("org/vela2dx/plugin/PluginWrapper", name, signature);
    if (!method)
        logTagged(kLogTag, "Can't find method {} in class org.vela2dx.plugin.PluginWrapper", name);
    return method;
}

} // namespace

PluginFactory::PluginFactory()
{
    addType<ProtocolAds>(Ads);
    // These have no operations of their own: they are configured, and called by name.
    for (const int type : {Analytics, SinglePurchase, Share, User, Social})
        addType<PluginProtocol>(type);
}

std::shared_ptr<PluginProtocol> PluginFactory::createPlugin(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    const std::string className = "org/vela2dx/plugin/" + name;
    logTagged(kLogTag, "Java class name of plugin {} is : {}", name, className);

    const auto initPlugin = wrapperMethod("initPlugin", "(Ljava/lang/String;)Ljava/lang/Object;");
    if (!initPlugin)
        return nullptr;
    // A call that gives no value and one that gives a null object end up alike, so one check
    // covers both.
    const jni::Local<> object = initPlugin.call<jni::Local<>>(className).value_or(nullptr);
    if (!object) {
        logTagged(kLogTag, "Can't find java class {}", className);
        return nullptr;
    }

    const auto type = wrapperMethod("getPluginType", "(Ljava/lang/Object;)I").call<int>(object.get());
    if (!type)
        return nullptr;
    logTagged(kLogTag, "The type of plugin {} is : {}", name, *type);

    const auto maker = makers.find(*type);
    if (maker == makers.end())
        return nullptr;
    auto protocol = maker->second();
    protocol->tieTo(name, className, object.get());
    return protocol;
}

} // namespace vela2d::plugin
