#include "store/CellThirdPay.h"

#include "channels/CDataCollect.h"
#include "channels/protocols/ProtocolPay.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <utility>

namespace quxanta {
namespace {

using enum vela2d::plugin::PayResultCode;

std::string resultLabel(PayResultCode code, const std::string& message)
{
    switch (code) {
    case PAY_RESULT_SUCCESS: return "成功";
    case PAY_RESULT_FAIL: return "商城支付错误:" + message;
    case PAY_RESULT_CANCEL: return "取消";
    case PAY_RESULT_TIMEOUT: return "超时";
    }
    return "失败";
}

} // namespace

void CellThirdPay::start(const Product& wanted, const std::string& orderId, const std::string& userData)
{
    if (vela2d::plugin::combined::ProtocolPay::isPaying())
        return refuse("上一笔支付尚未结束,请稍后再试");

    product = wanted;
    paidOrderId = orderId;
    waiting = true;
    playerGaveUp = false;
    ThirdManager* hub = ThirdManager::getInstance();
    hub->addPayResultDelegate(this, std::bind_front(&CellThirdPay::onPayResult, this));
    const bool taken = hub->pay({.type = static_cast<std::int16_t>(product.type),
                                 .price = product.price,
                                 .name = product.name,
                                 .orderId = orderId,
                                 .productCode = product.productCode,
                                 .imageUrl = product.imageUrl,
                                 .description = product.description,
                                 .award = product.award,
                                 .userData = userData});
    if (!taken)
        refuse("初始化插件失败");
}

void CellThirdPay::giveUp()
{
    if (!waiting)
        return;
    onPayResult(PAY_RESULT_CANCEL, kCancelledByPlayer, {});
    playerGaveUp = true;
}

void CellThirdPay::onPayResult(PayResultCode code, const std::string& message, const vela2d::ValueMap& /*info*/)
{
    if (!std::exchange(waiting, false)) {
        // The provider's word on a payment that the player gave up on, or a second word on one that has its result.
        if (std::exchange(playerGaveUp, false) && code == PAY_RESULT_SUCCESS)
            keepLatePayment();
        return;
    }
    resultCode = code;
    resultMessage = message;
    if (code == PAY_RESULT_SUCCESS) {
        paid = PaidOrders::paidFor(paidOrderId, product);
        PaidOrders::getInstance()->remember(paid); // at once, not a frame later with the report
    }
    code == PAY_RESULT_SUCCESS ? success(0) : fail(0);
    reportToAnalytics();
}

/// The money was taken after all, so the order is credited once the order server confirms it, as after a login.
void CellThirdPay::keepLatePayment()
{
    vela2d::log("The order {} was paid after the player had stopped waiting", paidOrderId);
    paid = PaidOrders::paidFor(paidOrderId, product);
    PaidOrders& orders = *PaidOrders::getInstance();
    orders.remember(paid);
    orders.check(paid);
}

void CellThirdPay::refuse(std::string reason)
{
    waiting = false;
    resultMessage = std::move(reason);
    fail(0);
}

void CellThirdPay::reportToAnalytics() const
{
    CDataCollect::sharedData()->onCustomTimesEveQX("80002", "购买充值结果",
                                                   {{"购买结果", resultLabel(resultCode, resultMessage)},
                                                    {"商品ID", product.id},
                                                    {"商品名称", product.name},
                                                    {"商品价格", fmt::format("{:.2f}", product.price)},
                                                    {"场景", product.description}});
}

} // namespace quxanta
