#include "store/CellSubmitOrder.h"

#include "CellManager/CellQXConfig.h"
#include "CellManager/Deployment.h"
#include "channels/SDKConfig.h"
#include "net/CellLogin.h"
#include "net/CellStore.h"
#include "platform/SysFunc.h"
#include "store/CellHttpCenter.h"
#include "store/OrderAnswer.h"

namespace quxanta {
namespace {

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
    latestTag = CellHttpCenter::newRequestTag();
    refused = false;
    CellHttpCenter::getInstance()->HttpRequestPost(latestTag, Deployment::get("ORDER_BASE_URL"), OrderForm::kOrderPath,
                                                   std::move(order), {{"ext", {{"appname", "Pelliquo"}}}});
}

void CellSubmitOrder::onHttpResult(int tag, bool ok, const char* body)
{
    if (tag != latestTag)
        return; // an order that was given up on, issued perhaps for another product
    const OrderAnswer answer = OrderAnswer::read(ok, body);
    const bool issued = answer.accepted && !answer.orderId.empty(); // nobody pays for no order
    refused = !issued;
    report(tag, issued, issued ? answer.orderId : answer.accepted ? OrderAnswer::kUnreadable : answer.message);
}

/// The report comes a frame later, and a purchase begun in that frame follows this cell too. It must not take the
/// answer to the request of one that was given up on, so an answer that another request has overtaken is dropped.
void CellSubmitOrder::report(int request, bool issued, std::string text)
{
    post([this, request, issued, text = std::move(text)]() mutable {
        if (request != latestTag)
            return;
        if (issued) {
            orderId = std::move(text);
            transmitSuccess(0);
        } else {
            errorText = std::move(text);
            transmitFail(0);
        }
    });
}

} // namespace quxanta
