#pragma once

#include "CellManager/Transmit.h"
#include "game/Product.h"
#include "store/PaidOrders.h"

namespace quxanta {

/// A purchase from start to end, under a loading hint: the order server issues an order, the payment channel takes the
/// money, and the order server confirms it. Success means that the product is to be credited.
class TransmitStorePay : public Transmit, public vela2d::Singleton<TransmitStorePay> {
public:
    using Transmit::start;
    /// For one of the products that the store has listed. A purchase can outlast its hint, and may be paid already:
    /// while one is under way, this only brings back the hint of the step it has reached. While as many of the player's
    /// paid orders wait as `PaidOrders` lets, it fails before any order is asked for.
    void start(int productId);
    /// The back key on the hint. Before the payment it ends the purchase, and during the payment it cancels that. Once
    /// the money is taken, or the outcome is otherwise known, it does nothing: the purchase goes on to its one report.
    void CancelRequestPay();

    /// The product that the flow's report is about.
    int getProductId() const { return currentProductId; }
    /// What was paid for, once the payment has succeeded. The purchase credits it itself, whatever the device kept.
    const PaidOrder& getPaidOrder() const { return paid; }
    /// Why the last purchase failed, for the player.
    const std::string& getErrMsg() const { return errorText; }
    /// What a channel wants to be told besides the product.
    static std::string getPayUserData(int channel);

protected:
    void onCellSuccess(Cell* cell, int value) override;
    void onCellFail(Cell* cell, int value) override;
    /// The purchase and its hint last until the report is delivered. One begun in the frame before that would lose its
    /// callback to this one's delivery, and be paid for but never credited.
    void unsubscribe() override;

private:
    /// How far the purchase has got. Each step has its own hint.
    enum class Phase {
        None,       ///< no purchase is under way
        Ordering,   ///< the order server is asked for an order
        Paying,     ///< the payment channel has the order
        Delivering, ///< paid: the order server confirms it
        Reporting,  ///< the outcome is known, and its report on the way
    };

    void OnReqStoreOrderCallBack();
    void OnReqThirdPayCallBack();
    void OnReqDeliverGoodsCallBack();
    void abandonOrder();
    void finish(bool ok);

    void enter(Phase next);
    void showHint();
    Product product() const;

    int currentProductId = -1;
    std::string orderId;
    PaidOrder paid;
    Phase phase = Phase::None;
    std::string errorText;
};

} // namespace quxanta
