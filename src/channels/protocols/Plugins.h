#pragma once

#include "engine/plugin/PluginProtocol.h"

#include <memory>

namespace quxanta {

/// Loads a plug-in through the engine, whose factory is first told of our own four types: push, pay, analytics and
/// system functions. Null if the application has no such plug-in.
std::shared_ptr<vela2d::plugin::PluginProtocol> loadPlugin(const std::string& name);

/// Null too if the plug-in is of another kind.
template <class Protocol>
std::shared_ptr<Protocol> loadPluginAs(const std::string& name)
{
    return std::dynamic_pointer_cast<Protocol>(loadPlugin(name));
}

} // namespace quxanta

// The natives of PayWrapper and PushWrapper. Java calls them on any thread.
extern "C" {
JNIEXPORT void JNICALL Java_org_vela2dx_plugin_PayWrapper_nativeOnPayResult(JNIEnv*, jclass, jstring className,
                                                                            jint code, jstring message);
JNIEXPORT void JNICALL Java_org_vela2dx_plugin_PayWrapper_nativeOnLoginResult(JNIEnv*, jclass, jstring className,
                                                                              jint code, jobject info);
JNIEXPORT void JNICALL Java_org_vela2dx_plugin_PushWrapper_nativeOnBindResult(JNIEnv*, jclass, jstring className,
                                                                              jint code, jobject info);
JNIEXPORT void JNICALL Java_org_vela2dx_plugin_PushWrapper_nativeOnNotificationResult(JNIEnv*, jclass,
                                                                                      jstring className, jstring first,
                                                                                      jstring second, jstring third);
}
