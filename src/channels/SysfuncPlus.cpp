#include "channels/SysfuncPlus.h"

#include "channels/protocols/Plugins.h"
#include "channels/protocols/ProtocolSysfuncPlus.h"

namespace quxanta {

using vela2d::plugin::ProtocolSysfuncPlus;

bool SysfuncPlus::initPlugin()
{
    if (!plugin.expired())
        return true;
    const auto loaded = loadPluginAs<ProtocolSysfuncPlus>("SysfuncPlus");
    if (!loaded) {
        ProtocolSysfuncPlus::javaLog("SysfuncPlus", "m_pPluginSysfuncPlus = dynamic_cast<ProtocolSysfuncPlus*> fail");
        return false;
    }
    plugin = loaded;
    loaded->setDebugMode(true);
    loaded->configDeveloperInfo({{"xx", "xxx"}}); // it needs no settings, but an empty map would not reach it
    ProtocolSysfuncPlus::javaLog("SysfuncPlus", "m_pPluginSysfuncPlus = dynamic_cast<ProtocolSysfuncPlus*> success!!");
    return true;
}

void SysfuncPlus::installApk(const std::string& path)
{
    if (const auto system = plugin.lock())
        system->installApkPlugin(path);
}

void SysfuncPlus::deleteApk(const std::string& path)
{
    if (const auto system = plugin.lock())
        system->deleteApkPlugin(path);
}

std::string SysfuncPlus::getPhoneNumber()
{
    const auto system = plugin.lock();
    return system ? system->getPhoneNumberPlugin() : "";
}

int SysfuncPlus::sendSms(const std::string& number, const std::string& text)
{
    const auto system = plugin.lock();
    return system ? system->sendSmsPlugin(number, text) : kSmsUnavailable;
}

void SysfuncPlus::saveStringData(const std::string& key, const std::string& value)
{
    if (const auto system = plugin.lock())
        system->saveStringDataPlugin(key, value);
}

int SysfuncPlus::loadStringData(const std::string& key, std::string& out)
{
    const auto system = plugin.lock();
    return system ? system->loadStringDataPlugin(key, out) : 0;
}

void SysfuncPlus::removeData(const std::string& key)
{
    if (const auto system = plugin.lock())
        system->removeDataPlugin(key);
}

} // namespace quxanta
