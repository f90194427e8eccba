#pragma once

#include "CellManager/Cell.h"
#include "channels/ThirdManager.h"
#include "game/Product.h"

namespace quxanta {

/// The middle step of a purchase: has the product's payment channel take the money for an order. Each start gets one
/// report, so a provider's late word on a payment that the player gave up on is never taken for another's.
class CellThirdPay : public Cell, public vela2d::Singleton<CellThirdPay> {
public:
    using Cell::start;
    void start(const Product& wanted, const std::string& orderId, const std::string& userData);
    /// From the channel, or from the player who will wait no longer. Only the first result of each start counts, and
    /// it alone is reported to analytics.
    void onPayResult(PayResultCode code, const std::string& message, const vela2d::ValueMap& info);

    int getPayResultCode() const { return resultCode; }
    /// The last result in words, for the player.
    const std::string& getPayResultInfo() const { return resultMessage; }

private:
    void refuse(std::string reason);
    void reportToAnalytics() const;

    Product product;
    bool waiting = false;
    PayResultCode resultCode{};
    std::string resultMessage;
};

} // namespace quxanta
