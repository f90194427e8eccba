#include "channels/ThirdManager.h"

#include "channels/MapConvert.h"
#include "channels/ThirdAccount.h"
#include "channels/ThirdAds.h"
#include "channels/ThirdPay.h"
#include "channels/ThirdSDKOther.h"

namespace quxanta {

bool ThirdManager::pay(const ProductForThirdPay& request)
{
    return ThirdPay::getInstance()->pay(request, this);
}

bool ThirdManager::login()
{
    return ThirdAccount::getInstance()->login(this);
}

void ThirdManager::showAds(SDKID id)
{
    ThirdAds::getInstance()->showAds(id);
}

void ThirdManager::hideAds(SDKID id)
{
    ThirdAds::getInstance()->hideAds(id);
}

void ThirdManager::callFuncWithParam(SDKID id, const std::string& name, const std::vector<std::string>& params)
{
    ThirdSDKOther::getInstance()->callFuncWithParam(id, name, params);
}

void ThirdManager::onPayResult(PayResultCode code, const std::string& message, const StringMap& info)
{
    payments.notify(code, message, MapConvert::smap2vmap(info));
}

void ThirdManager::onRequestProductsResult(IAPProductRequest request, const std::vector<StringMap>& list)
{
    std::vector<vela2d::Value> values;
    for (const StringMap& product : list)
        values.emplace_back(MapConvert::smap2vmap(product));
    products.notify(request, values);
}

void ThirdManager::onLoginResult(LoginResultCode code, const StringMap& info)
{
    logins.notify(code, MapConvert::smap2vmap(info));
}

} // namespace quxanta
