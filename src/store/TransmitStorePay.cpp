#include "store/TransmitStorePay.h"

#include "CellManager/CellHintLoading.h"
#include "channels/CDataCollect.h"
#include "engine/core/Log.h"
#include "net/CellLogin.h"
#include "net/CellStore.h"
#include "store/CellDeliverGoods.h"
#include "store/CellSubmitOrder.h"
#include "store/CellThirdPay.h"
#include "tv/TvControl.h"

#include <fmt/format.h>

namespace quxanta {
namespace {

constexpr int kHintSeconds = 30;

} // namespace

void TransmitStorePay::start(int productId)
{
    if (hintText)
        return showHint(*hintText);
    showHint("正在请求订单号,请稍等...");
    currentProductId = productId;
    follow(CellSubmitOrder::getInstance())->start(productId);
}

void TransmitStorePay::CancelRequestPay()
{
    vela2d::log("PZT==============>>>>>>>>>>>>>>>>>>CancelRequestPay()");
    errorText = "取消支付";
    CellThirdPay::getInstance()->onPayResult(vela2d::plugin::PAY_RESULT_CANCEL, errorText, {});
}

std::string TransmitStorePay::getPayUserData(int channel)
{
    switch (channel) {
    case SDK_Iapppay:
    case SDK_AliScan:
    case SDK_LeTV:
    case SDK_SmsTV: return std::to_string(CellLogin::getInstance()->getSelfProtocolData().numid);
    case SDK_Putao: {
        std::vector<std::string> codes;
        for (const Product& listed : CellStore::getInstance()->getProductDatas())
            codes.push_back(listed.productCode);
        return fmt::to_string(fmt::join(codes, ","));
    }
    default: return {};
    }
}

void TransmitStorePay::onCellSuccess(Cell* cell, int /*value*/)
{
    if (cell == CellSubmitOrder::getInstance())
        OnReqStoreOrderCallBack();
    else if (cell == CellThirdPay::getInstance())
        OnReqThirdPayCallBack();
    else
        OnReqDeliverGoodsCallBack();
}

void TransmitStorePay::onCellFail(Cell* cell, int /*value*/)
{
    if (cell == CellSubmitOrder::getInstance())
        errorText = CellSubmitOrder::getInstance()->getErrMsg();
    else if (cell == CellThirdPay::getInstance())
        errorText = CellThirdPay::getInstance()->getPayResultInfo();
    else
        errorText = CellDeliverGoods::getInstance()->getMessage();
    fail(0);
}

void TransmitStorePay::OnReqStoreOrderCallBack()
{
    const Product wanted = product();
    const std::string& orderId = CellSubmitOrder::getInstance()->getOrder();
    showHint("正在支付中,请稍等...");
    vela2d::log("Product_PAY =======>> ID={};name={};desc={};price={:.2f};orderid={}", wanted.id, wanted.name,
                wanted.description, wanted.price, orderId);
    follow(CellThirdPay::getInstance())->start(wanted, orderId, getPayUserData(wanted.type));
}

void TransmitStorePay::OnReqThirdPayCallBack()
{
    follow(CellDeliverGoods::getInstance())->start(CellThirdPay::getInstance()->getPayResultInfo());
    const Product paid = product();
    CDataCollect::sharedData()->onPayShoppingQX(std::to_string(paid.type), fmt::format("{:.2f}", paid.price),
                                                std::to_string(paid.id), paid.name);
}

void TransmitStorePay::OnReqDeliverGoodsCallBack()
{
    success(0);
}

void TransmitStorePay::showHint(std::string text)
{
    hintText = text;
    CellHintLoading::getInstance()->show(
        text, [this] { CancelRequestPay(); }, kHintSeconds, "", "Loading/Loading.csb");
}

void TransmitStorePay::unsubscribe()
{
    hintText.reset();
    CellHintLoading::getInstance()->hide();
    Tv::TvControl::onHintCancel();
}

Product TransmitStorePay::product() const
{
    Product listed;
    CellStore::getInstance()->getProductData(currentProductId, listed);
    return listed;
}

} // namespace quxanta
