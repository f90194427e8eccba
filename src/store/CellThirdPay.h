#pragma once

#include "CellManager/Cell.h"
#include "channels/ThirdManager.h"
#include "game/Product.h"
#include "store/PaidOrders.h"

namespace quxanta {

/// The middle step of a purchase: has the product's payment channel take the money for an order. Each start gets one
/// report, so a provider's late word on a payment that the player gave up on is never taken for another's. An order
/// that is paid is kept among the `PaidOrders` from that moment on.
class CellThirdPay : public Cell, public vela2d::Singleton<CellThirdPay> {
public:
    /// Why a purchase that the player gave up on failed.
    static constexpr const char* kCancelledByPlayer = "取消支付";

    using Cell::start;
    void start(const Product& wanted, const std::string& orderId, const std::string& userData);
    /// From the channel. Only the first result of each start counts, and it alone is reported to analytics.
    void onPayResult(PayResultCode code, const std::string& message, const vela2d::ValueMap& info);
    /// The player will wait no longer: the payment fails as cancelled. Should the provider take the money all the same,
    /// its word is not lost: the order is kept and checked as one that was paid.
    void giveUp();

    int getPayResultCode() const { return resultCode; }
    /// The order that the last successful payment paid for.
    const PaidOrder& getPaidOrder() const { return paid; }
    /// The last result in words, for the player.
    const std::string& getPayResultInfo() const { return resultMessage; }

private:
    void refuse(std::string reason);
    void keepLatePayment();
    void reportToAnalytics() const;

    Product product;
    std::string paidOrderId; ///< The order that the payment is for.
    PaidOrder paid;
    bool waiting = false;
    bool playerGaveUp = false; ///< The provider has not spoken yet on a payment that the player gave up on.
    PayResultCode resultCode{};
    std::string resultMessage;
};

} // namespace quxanta
