#include "channels/SDKConfig.h"

#include "CellManager/Deployment.h"
#include "channels/Xxtea.h"
#include "engine/files/FileUtils.h"

#include <utility>

namespace quxanta {
namespace {

/// Either file may be absent.
std::string contentOf(const std::string& file)
{
    vela2d::FileUtils& files = *vela2d::FileUtils::getInstance();
    return files.isFileExist(file) ? files.readFile(file).value_or("") : "";
}

std::string plainText()
{
    const std::string enciphered = contentOf("SDKConfig.dat");
    return enciphered.empty() ? contentOf("SDKConfig.xml")
                              : xxteaDecipher(enciphered, Deployment::get("SDK_CONFIG_KEY"));
}

} // namespace

bool SDKConfig::loadData()
{
    return std::exchange(loaded, true) || loadSDKConfigData();
}

bool SDKConfig::loadSDKConfigData()
{
    const std::string xml = plainText();
    if (xml.empty()) {
        if (isDebugMode())
            vela2d::log("loadSDKConfig Fail!");
        return false;
    }
    std::optional<Settings> parsed = Settings::parse(xml);
    if (!parsed)
        return false;
    settings = std::move(*parsed);
    if (isDebugMode() && settings.values.contains("CHANNEL_TYPE"))
        vela2d::log("[  SDKConfig chananelID : {}  ]", getChannelID());
    return true;
}

} // namespace quxanta
