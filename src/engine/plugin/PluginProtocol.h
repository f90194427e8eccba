#pragma once

#include "engine/jni/Method.h"

#include <string>
#include <vector>

namespace vela2d::plugin {

using jni::StringMap;

/// The native half of one Java plug-in. Each kind of plug-in derives from it and turns its own operations into calls
/// of the Java object's methods. A method that the object lacks is skipped.
class PluginProtocol {
public:
    /// `logTag` marks the log lines of this kind of plug-in.
    explicit PluginProtocol(std::string logTag = "PluginProtocol") : logTag(std::move(logTag)) {}
    virtual ~PluginProtocol() = default;

    void tieTo(std::string pluginName, std::string javaClassName, jobject javaObject);
    const std::string& getPluginName() const { return name; }
    /// In slash form.
    const std::string& getJavaClassName() const { return className; }

    void setDebugMode(bool on);
    /// Hands the plug-in its provider's settings. False if there are none, or if it did not take them.
    bool configDeveloperInfo(const StringMap& settings);
    /// Calls the Java method that takes as many strings as there are `parameters` and returns nothing.
    void callFuncWithParam(const std::string& function, const std::vector<std::string>& parameters);

    /// Logs at most 255 bytes, since much of what plug-ins log comes from outside.
    static void javaLog(std::string_view tag, std::string_view line);

protected:
    jni::Method method(const std::string& function, const std::string& signature) const;
    /// Calls the Java method that takes one hash table. False if it is missing or throws.
    bool callWithMap(const std::string& function, const StringMap& map) const;
    void javaLog(std::string_view line) const { javaLog(logTag, line); }

private:
    std::string logTag;
    std::string name;
    std::string className;
    jni::Global object;
};

} // namespace vela2d::plugin
