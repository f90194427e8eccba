#pragma once

#include "engine/core/Singleton.h"

#include <memory>
#include <string>

namespace vela2d::plugin {
class ProtocolSysfuncPlus;
}

namespace quxanta {

/// The game's way to the system-function plug-in. In an application without that plug-in every operation does nothing.
class SysfuncPlus : public vela2d::Singleton<SysfuncPlus> {
public:
    /// What `sendSms` answers without the plug-in.
    static constexpr int kSmsUnavailable = 2;

    static SysfuncPlus* instance() { return getInstance(); }

    SysfuncPlus() { initPlugin(); }
    bool initPlugin();

    void installApk(const std::string& path);
    void deleteApk(const std::string& path);

    std::string getPhoneNumber();
    int sendSms(const std::string& number, const std::string& text);

    void saveStringData(const std::string& key, const std::string& value);
    /// 1 if there is a value; otherwise 0, and `out` is left as it was.
    int loadStringData(const std::string& key, std::string& out);
    void removeData(const std::string& key);

private:
    std::weak_ptr<vela2d::plugin::ProtocolSysfuncPlus> plugin;
};

} // namespace quxanta
