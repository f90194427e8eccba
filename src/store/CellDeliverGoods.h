#pragma once

#include "CellManager/CellHttp.h"

namespace quxanta {

/// The last step of a purchase: asks the order server whether an order has been paid and may be delivered.
/// `getMessage` gives what the server said, either way.
class CellDeliverGoods : public CellHttp, public vela2d::Singleton<CellDeliverGoods> {
public:
    using CellHttp::start;
    /// The server hears of the payment from the provider, so only the order is named. Only the answer to the latest
    /// check counts.
    void start(const std::string& orderId);
    void onHttpResult(int tag, bool ok, const char* body) override;

    /// Whether the server knew nothing of the order of the last check that failed. Otherwise the order may still be
    /// good, and is asked about again.
    bool knewNoSuchOrder() const { return unknownOrder; }

private:
    int latestTag = 0;
    bool unknownOrder = false;
};

} // namespace quxanta
