#pragma once

#include "engine/plugin/PluginProtocol.h"

namespace vela2d::plugin {

/// The plug-in for what only the device's system can do: keep texts, install and delete packages, use the telephone.
class ProtocolSysfuncPlus : public PluginProtocol {
public:
    ProtocolSysfuncPlus() : PluginProtocol("ProtocolSysfuncPlus") {}

    /// An empty value stores nothing, so the old one stays.
    void saveStringDataPlugin(const std::string& key, const std::string& value);
    /// 1 if there is a value; otherwise 0, and `out` is left as it was.
    int loadStringDataPlugin(const std::string& key, std::string& out);
    void removeDataPlugin(const std::string& key);

    void installApkPlugin(const std::string& path) { callFuncWithParam("installApk", {path}); }
    void deleteApkPlugin(const std::string& path) { callFuncWithParam("deleteApk", {path}); }

    std::string getPhoneNumberPlugin();
    int sendSmsPlugin(const std::string& number, const std::string& text);
};

} // namespace vela2d::plugin
