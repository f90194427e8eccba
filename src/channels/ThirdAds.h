#pragma once

#include "channels/ThirdSDKInit.h"

#include <string>

namespace quxanta {

/// Shows and hides the advertisements of the two advertising channels. Without their plug-ins nothing happens.
class ThirdAds : public vela2d::Singleton<ThirdAds> {
public:
    void showAds(SDKID id);
    void hideAds(SDKID id);

    ThirdSDKInit::Ads getProtocolAds(int id);
    /// False without a plug-in for that channel.
    bool thirdAds(const std::map<std::string, std::string>& parameters, int id, bool show);

    bool showBaiduAppXAd();
    bool hideBaiduAppXAd();
    void showBaiduPXAd() { thirdAds({}, SDK_BaiduPX, true); }
    void hideBaiduPXAd() { thirdAds({}, SDK_BaiduPX, false); }
};

} // namespace quxanta
