#pragma once

#include "CellManager/CellHttp.h"

namespace quxanta {

/// The last step of a purchase: asks the order server whether the latest order has been paid and may be delivered.
/// `getMessage` gives what the server said, either way.
class CellDeliverGoods : public CellHttp, public vela2d::Singleton<CellDeliverGoods> {
public:
    using CellHttp::start;
    /// The server hears of the payment from the provider, so what the plug-in said of it is not sent.
    void start(const std::string& payResultInfo);
    void onHttpResult(int tag, bool ok, const char* body) override;
};

} // namespace quxanta
