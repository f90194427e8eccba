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
/// Added to why a check failed when the order server gave no answer: the money may be taken, and is not lost.
constexpr const char* kCheckedAgain = "，已支付的订单将在下次登录时再次确认";
/// Why no more is sold while as many paid orders wait as the player's record can carry the marks of.
constexpr const char* kTooManyWaiting = "之前购买的商品仍在确认中,请稍后再试";

} // namespace

void TransmitStorePay::start(int productId)
{
    if (phase == Phase::Reporting)
        return; // its report is on the way, and takes the hint with it
    if (phase != Phase::None)
        return showHint();
    currentProductId = productId;
    orderId.clear();
    paid = {};
    if (!PaidOrders::getInstance()->hasRoomForAnother()) {
        errorText = kTooManyWaiting;
        return finish(false);
    }
    enter(Phase::Ordering);
    follow(CellSubmitOrder::getInstance())->start(productId);
}

void TransmitStorePay::CancelRequestPay()
{
    vela2d::log("PZT==============>>>>>>>>>>>>>>>>>>CancelRequestPay()");
    switch (phase) {
    case Phase::Ordering:
        if (CellSubmitOrder::getInstance()->hasRefused())
            return; // the refusal is on its way, with its own reason
        return abandonOrder();
    case Phase::Paying: // a payment cell that has its result already takes no other
        return CellThirdPay::getInstance()->giveUp();
    case Phase::Delivering: // the money is taken, so what was paid for is credited
    case Phase::None:
    case Phase::Reporting: return;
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
    if (cell == CellSubmitOrder::getInstance()) {
        errorText = CellSubmitOrder::getInstance()->getErrMsg();
    } else if (cell == CellThirdPay::getInstance()) {
        errorText = CellThirdPay::getInstance()->getPayResultInfo();
    } else {
        const CellDeliverGoods& check = *CellDeliverGoods::getInstance();
        errorText = check.getMessage();
        if (check.knewNoSuchOrder())
            PaidOrders::getInstance()->drop(orderId);
        else
            errorText += kCheckedAgain;
    }
    finish(false);
}

void TransmitStorePay::OnReqStoreOrderCallBack()
{
    const Product wanted = product();
    orderId = CellSubmitOrder::getInstance()->getOrder();
    enter(Phase::Paying);
    vela2d::log("Product_PAY =======>> ID={};name={};desc={};price={:.2f};orderid={}", wanted.id, wanted.name,
                wanted.description, wanted.price, orderId);
    follow(CellThirdPay::getInstance())->start(wanted, orderId, getPayUserData(wanted.type));
}

void TransmitStorePay::OnReqThirdPayCallBack()
{
    paid = CellThirdPay::getInstance()->getPaidOrder();
    enter(Phase::Delivering);
    follow(CellDeliverGoods::getInstance())->start(orderId);
    const Product bought = product();
    CDataCollect::sharedData()->onPayShoppingQX(std::to_string(bought.type), fmt::format("{:.2f}", bought.price),
                                                std::to_string(bought.id), bought.name);
}

void TransmitStorePay::OnReqDeliverGoodsCallBack()
{
    finish(true);
}

/// Nobody pays for the order that the server may still issue: the flow hears no more of it.
void TransmitStorePay::abandonOrder()
{
    CellSubmitOrder::getInstance()->removeCellCallBack(this);
    errorText = CellThirdPay::kCancelledByPlayer;
    finish(false);
}

/// From here on the purchase's one report is on its way: nothing can cancel it or begin another before it arrives.
void TransmitStorePay::finish(bool ok)
{
    phase = Phase::Reporting;
    ok ? success(0) : fail(0);
}

void TransmitStorePay::enter(Phase next)
{
    phase = next;
    showHint();
}

/// Back cancels the purchase until the money is taken, and the hint says so. After that, back on the hint reaches
/// nothing behind it either, however the hint came up.
void TransmitStorePay::showHint()
{
    std::function<void()> cancel;
    if (phase == Phase::Ordering || phase == Phase::Paying)
        cancel = [this] { CancelRequestPay(); };
    CellHintLoading::getInstance()->show(phase == Phase::Ordering ? "正在请求订单号,请稍等..." : "正在支付中,请稍等...",
                                         std::move(cancel), kHintSeconds, "", "Loading/Loading.csb",
                                         CellHintLoading::BackWithoutCancel::DoesNothing);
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
