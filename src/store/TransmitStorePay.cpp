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
constexpr const char* kCancelled = "取消支付";

} // namespace

void TransmitStorePay::start(int productId)
{
    if (phase == Phase::Cancelled)
        return; // its report is on the way, and takes the hint with it
    if (phase != Phase::None)
        return showHint();
    currentProductId = productId;
    enter(Phase::Ordering);
    follow(CellSubmitOrder::getInstance())->start(productId);
}

void TransmitStorePay::CancelRequestPay()
{
    vela2d::log("PZT==============>>>>>>>>>>>>>>>>>>CancelRequestPay()");
    switch (phase) {
    case Phase::Ordering: return abandonOrder();
    case Phase::Paying:
        return CellThirdPay::getInstance()->onPayResult(vela2d::plugin::PAY_RESULT_CANCEL, kCancelled, {});
    case Phase::Delivering: // the money is taken, so what was paid for is credited
    case Phase::None:
    case Phase::Cancelled: return;
    }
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
    enter(Phase::Paying);
    vela2d::log("Product_PAY =======>> ID={};name={};desc={};price={:.2f};orderid={}", wanted.id, wanted.name,
                wanted.description, wanted.price, orderId);
    follow(CellThirdPay::getInstance())->start(wanted, orderId, getPayUserData(wanted.type));
}

void TransmitStorePay::OnReqThirdPayCallBack()
{
    enter(Phase::Delivering);
    follow(CellDeliverGoods::getInstance())->start(CellThirdPay::getInstance()->getPayResultInfo());
    const Product paid = product();
    CDataCollect::sharedData()->onPayShoppingQX(std::to_string(paid.type), fmt::format("{:.2f}", paid.price),
                                                std::to_string(paid.id), paid.name);
}

void TransmitStorePay::OnReqDeliverGoodsCallBack()
{
    success(0);
}

/// Nobody pays for the order that the server may still issue: the flow hears no more of it.
void TransmitStorePay::abandonOrder()
{
    CellSubmitOrder::getInstance()->removeCellCallBack(this);
    phase = Phase::Cancelled;
    errorText = kCancelled;
    fail(0);
}

void TransmitStorePay::enter(Phase next)
{
    phase = next;
    showHint();
}

/// Back cancels the purchase until the money is taken, and the hint says so.
void TransmitStorePay::showHint()
{
    std::function<void()> cancel;
    if (phase == Phase::Ordering || phase == Phase::Paying)
        cancel = [this] { CancelRequestPay(); };
    CellHintLoading::getInstance()->show(phase == Phase::Ordering ? "正在请求订单号,请稍等..." : "正在支付中,请稍等...",
                                         std::move(cancel), kHintSeconds, "", "Loading/Loading.csb");
}

void TransmitStorePay::unsubscribe()
{
    phase = Phase::None;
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
