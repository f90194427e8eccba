// Both ends of the bridge to our Java plug-ins: loading them, and the natives through which their results return.

#include "channels/protocols/Plugins.h"

#include "channels/protocols/ProtocolPay.h"
#include "channels/protocols/ProtocolPush.h"
#include "channels/protocols/ProtocolSysfuncPlus.h"
#include "channels/protocols/ProtocolTk.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/plugin/PluginManager.h"

using namespace vela2d::plugin;
using vela2d::jni::toString;

namespace {

enum PluginType { Push = 7, Pay = 8, Analytics = 9, SystemFunctions = 10 };

/// A plug-in reports on any thread it likes. What it said is copied at once and reaches its protocol on the main
/// thread, so nothing behind the natives needs a lock. A result for no protocol of that kind is dropped.
template <class Protocol, class Delivery>
void deliver(std::string_view logTag, std::string_view native, jstring className, Delivery delivery)
{
    vela2d::post([logTag, native, className = toString(className), delivery = std::move(delivery)] {
        const auto plugin = PluginManager::getInstance()->findByJavaClass(className);
        vela2d::logTagged(logTag, "{}(), Get plugin ptr : {}", native, static_cast<const void*>(plugin.get()));
        if (!plugin)
            return;
        vela2d::logTagged(logTag, "{}(), Get plugin name : {}", native, plugin->getPluginName());
        if (auto* protocol = dynamic_cast<Protocol*>(plugin.get()))
            delivery(*protocol);
    });
}

StringMap createStlMap(jobject hashtable)
{
    return vela2d::jni::toMap(hashtable);
}

} // namespace

std::shared_ptr<PluginProtocol> quxanta::loadPlugin(const std::string& name)
{
    static PluginManager* const manager = [] {
        PluginFactory& factory = PluginManager::getInstance()->getFactory();
        factory.addType<ProtocolPush>(Push);
        factory.addType<combined::ProtocolPay>(Pay);
        factory.addType<ProtocolTk>(Analytics);
        factory.addType<ProtocolSysfuncPlus>(SystemFunctions);
        return PluginManager::getInstance();
    }();
    return manager->loadPlugin(name);
}

extern "C" {

JNIEXPORT void JNICALL Java_org_vela2dx_plugin_PayWrapper_nativeOnPayResult(JNIEnv*, jclass, jstring className,
                                                                            jint code, jstring message)
{
    deliver<combined::ProtocolPay>("ProtocolPay", "nativeOnPayResult", className,
                                   [code, message = toString(message)](auto& protocol) {
                                       protocol.onPayResult(static_cast<PayResultCode>(code), message);
                                   });
}

JNIEXPORT void JNICALL Java_org_vela2dx_plugin_PayWrapper_nativeOnLoginResult(JNIEnv*, jclass, jstring className,
                                                                              jint code, jobject info)
{
    deliver<combined::ProtocolPay>("ProtocolPay", "nativeOnLoginResult", className,
                                   [code, info = createStlMap(info)](auto& protocol) {
                                       protocol.onLoginResult(static_cast<LoginResultCode>(code), info);
                                   });
}

JNIEXPORT void JNICALL Java_org_vela2dx_plugin_PushWrapper_nativeOnBindResult(JNIEnv*, jclass, jstring className,
                                                                              jint code, jobject info)
{
    deliver<ProtocolPush>("ProtocolPush", "nativeOnBindResult", className,
                          [code, info = createStlMap(info)](auto& protocol) { protocol.onBindResult(code, info); });
}

JNIEXPORT void JNICALL Java_org_vela2dx_plugin_PushWrapper_nativeOnNotificationResult(JNIEnv*, jclass,
                                                                                      jstring className, jstring first,
                                                                                      jstring second, jstring third)
{
    deliver<ProtocolPush>("ProtocolPush", "nativeOnNotificationResult", className,
                          [texts = std::array{toString(first), toString(second), toString(third)}](auto& protocol) {
                              protocol.onNotificationResult(texts[0], texts[1], texts[2]);
                          });
}

} // extern "C"
