#include "store/CellSubmitOrder.h"

#include "CellManager/CellQXConfig.h"
#include "CellManager/Deployment.h"
#include "channels/SDKConfig.h"
#include "net/CellLogin.h"
#include "net/CellStore.h"
#include "platform/SysFunc.h"
#include "store/CellHttpCenter.h"
#include "store/OrderAnswer.h"

#include <algorithm>

namespace quxanta {
namespace {

/// Each order request has a number of its own from here on, apart from the fixed numbers of other requests.
constexpr int kFirstOrderTag = 1000;

OrderForm::Fields orderFor(const Product& product)
{
    std::string version = SysFunc::GetBundleVersion();
    std::erase(version, '.');
    return {{"customerid", Deployment::get("ORDER_CUSTOMER_ID")},
            {"appid", Deployment::get("ORDER_APP_ID")},
            {"numid", std::to_string(CellLogin::getInstance()->getSelfProtocolData().numid)},
            {"gameid", std::to_string(CellQXConfig::getInstance()->getGameID())},
            {"propid", std::to_string(product.id)},
            {"market", std::to_string(SDKConfig::getInstance()->getChannelID())},
            {"sdk_id", std::to_string(product.type)},
            {"parprice", fmt::format("{:.2f}", product.price)},
            {"version", version}};
}

} // namespace

void CellSubmitOrder::start(int productId)
{
    Product product;
    CellStore::getInstance()->getProductData(productId, product);
    vela2d::log("void CellSubmitOrder::start  type={}", product.type);
    vela2d::log("requestSubmitOrder  type={}", product.type);

    OrderForm::Fields order = orderFor(product);
    vela2d::log("SDK_ID={};strNumID={};strGameID={};strPropID={};strMarkeyID={};strParprice={}", order["sdk_id"],
                order["numid"], order["gameid"], order["propid"], order["market"], order["parprice"]);
    CellHttp::start(); // listen first, so that no answer is too quick
    latestTag = std::max(latestTag + 1, kFirstOrderTag);
    CellHttpCenter::getInstance()->HttpRequestPost(latestTag, Deployment::get("ORDER_BASE_URL"), OrderForm::kOrderPath,
                                                   std::move(order), {{"ext", {{"appname", "Pelliquo"}}}});
}

void CellSubmitOrder::onHttpResult(int tag, bool ok, const char* body)
{
    if (tag != latestTag)
        return; // an order that was given up on, issued perhaps for another product
    const OrderAnswer answer = OrderAnswer::read(ok, body);
    if (answer.accepted && !answer.orderId.empty()) {
        orderId = answer.orderId;
        success(0);
    } else {
        errorText = answer.accepted ? OrderAnswer::kUnreadable : answer.message; // nobody pays for no order
        fail(0);
    }
}

} // namespace quxanta
