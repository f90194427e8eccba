/*
 * Ties a protocol object to its Java object and turns operations into lookups of a Java method by
 * name and JNI signature, followed by a call. `tieTo` has to come first, since `method` searches
 * the object that it keeps.
 */
#include "engine/plugin/PluginProtocol.h"

#include "engine/core/Log.h"

namespace vela2d::plugin {

void PluginProtocol::tieTo(std::string pluginName, std::string javaClassName, jobject javaObject)
{
    name = std::move(pluginName);
    className = std::move(javaClassName);
    // A local JNI reference ends when the native call returns, so a lasting one is stored.
    object = jni::keep(javaObject);
}

void PluginProtocol::setDebugMode(bool on)
{
    method("setDebugMode", "(Z)V").call(on);
}

bool PluginProtocol::configDeveloperInfo(const StringMap& settings)
{
    if (settings.empty()) {
        javaLog("The developer info is empty!");
        return false;
    }
    return callWithMap("configDeveloperInfo", settings);
}

void PluginProtocol::callFuncWithParam(const std::string& function, const std::vector<std::string>& parameters)
{
    // Two parameters give "(Ljava/lang/String;Ljava/lang/String;)V", and an empty list gives
    // "()V".
    std::string signature = "(";
    for (std::size_t i = 0; i < parameters.size(); ++i)
        signature += "Ljava/lang/String;";
    method(function, signature + ")V").callWithTexts(parameters);
}

void PluginProtocol::javaLog(std::string_view tag, std::string_view line)
{
    constexpr std::size_t kLongestLine = 255;
    // A shorter line passes whole, because `substr` stops at the end of the text.
    writeLog(tag, line.substr(0, kLongestLine));
}

jni::Method PluginProtocol::method(const std::string& function, const std::string& signature) const
{
    return jni::Method::find(object.get(), function, signature);
}

bool PluginProtocol::callWithMap(const std::string& function, const StringMap& map) const
{
    return method(function, "(Ljava/util/Hashtable;)V").call(map);
}

} // namespace vela2d::plugin
