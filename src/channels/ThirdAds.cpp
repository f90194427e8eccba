#include "channels/ThirdAds.h"

#include "channels/SDKConfig.h"
#include "engine/plugin/ProtocolAds.h"

namespace quxanta {

void ThirdAds::showAds(SDKID id)
{
    if (id == SDK_BaiduAppX)
        showBaiduAppXAd();
    else if (id == SDK_BaiduPX)
        showBaiduPXAd();
}

void ThirdAds::hideAds(SDKID id)
{
    if (id == SDK_BaiduAppX)
        hideBaiduAppXAd();
    else if (id == SDK_BaiduPX)
        hideBaiduPXAd();
}

ThirdSDKInit::Ads ThirdAds::getProtocolAds(int id)
{
    if (id != SDK_BaiduAppX && id != SDK_BaiduPX)
        channelLog("getProtocolAds Failure sdkID : {}", id);
    return ThirdSDKInit::getInstance()->getAds(id);
}

bool ThirdAds::thirdAds(const std::map<std::string, std::string>& parameters, int id, bool show)
{
    constexpr int kDefaultPosition = 0;
    const auto protocol = getProtocolAds(id);
    if (!protocol)
        return false;
    if (show)
        protocol->showAds(parameters, kDefaultPosition);
    else
        protocol->hideAds(parameters);
    return true;
}

bool ThirdAds::showBaiduAppXAd()
{
    const SDKConfig& config = *SDKConfig::getInstance();
    if (config.getBaiduAppXAdType() == "InterstitialAd") // each of these needs a fresh plug-in
        ThirdSDKInit::getInstance()->unloadADSBaiduAppX();
    return thirdAds({{"apiKey", config.getBaiduAppXApiKey()},
                     {"adId", config.getBaiduAppXAdID()},
                     {"type", config.getBaiduAppXAdType()}},
                    SDK_BaiduAppX, true);
}

bool ThirdAds::hideBaiduAppXAd()
{
    return thirdAds({{"type", SDKConfig::getInstance()->getBaiduAppXAdType()}}, SDK_BaiduAppX, false);
}

} // namespace quxanta
