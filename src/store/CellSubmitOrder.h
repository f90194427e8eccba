#pragma once

#include "CellManager/CellHttp.h"

namespace quxanta {

/// The first step of a purchase: asks the order server for an order id. Only the answer to the latest request counts,
/// and it is reported only while no other order has been asked for since, so a purchase never takes the order of one
/// that was given up on before it.
class CellSubmitOrder : public CellHttp, public vela2d::Singleton<CellSubmitOrder> {
public:
    using CellHttp::start;
    /// For one of the products that the store has listed.
    void start(int productId);
    void onHttpResult(int tag, bool ok, const char* body) override;

    /// The id of the last order that was reported as issued.
    const std::string& getOrder() const { return orderId; }
    /// Why the last request that was reported as failed did.
    const std::string& getErrMsg() const { return errorText; }
    /// Whether the latest request has been refused, from the frame in which its answer is read, a frame before the
    /// report.
    bool hasRefused() const { return refused; }

private:
    void report(int request, bool issued, std::string text);

    std::string orderId;
    std::string errorText;
    int latestTag = 0; ///< The number of the request whose answer is awaited.
    bool refused = false;
};

} // namespace quxanta
