#include "channels/ThirdPay.h"

#include "channels/PaymentChannels.h"
#include "channels/SDKConfig.h"
#include "channels/protocols/ProtocolPay.h"

namespace quxanta {

bool ThirdPay::pay(const ProductForThirdPay& purchase, Listener listener)
{
    request = purchase;
    return payThrough(request.type, listener);
}

ThirdSDKInit::Pay ThirdPay::getProtocolPay(int sdkId)
{
    if (!findPaymentChannel(sdkId))
        channelLog("getProtocolPay Failure sdkID : {}", sdkId);
    return ThirdSDKInit::getInstance()->getPay(sdkId);
}

bool ThirdPay::thirdPay(const vela2d::plugin::StringMap& parameters, int sdkId, Listener listener)
{
    const auto protocol = getProtocolPay(sdkId);
    if (!protocol)
        return false;
    protocol->setResultListener(listener); // first, since the result may come at once
    return protocol->payForProduct(parameters);
}

bool ThirdPay::payThrough(int sdkId, Listener listener)
{
    const PaymentChannel* channel = findPaymentChannel(sdkId);
    if (!channel) {
        channelLog("PZR:插件支付(未知的SDKID)");
        return false;
    }
    channelLog("{}", channel->label);
    return thirdPay(channel->parameters(request), sdkId, listener);
}

} // namespace quxanta
