#pragma once

#include "CellManager/Transmit.h"
#include "game/Product.h"

#include <optional>

namespace quxanta {

/// A purchase from start to end, under a loading hint: the order server issues an order, the payment channel takes the
/// money, and the order server confirms it. Success means that the product is to be credited.
class TransmitStorePay : public Transmit, public vela2d::Singleton<TransmitStorePay> {
public:
    using Transmit::start;
    /// For one of the products that the store has listed. A purchase can outlast its hint, and may be paid already:
    /// while one is under way, this only brings its hint back.
    void start(int productId);
    /// The back key on the hint. It ends the purchase only while the payment is awaited.
    void CancelRequestPay();

    /// The product that the flow's report is about.
    int getProductId() const { return currentProductId; }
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
    void OnReqStoreOrderCallBack();
    void OnReqThirdPayCallBack();
    void OnReqDeliverGoodsCallBack();

    void showHint(std::string text);
    Product product() const;

    int currentProductId = -1;
    std::optional<std::string> hintText; ///< Set while a purchase is under way.
    std::string errorText;
};

} // namespace quxanta
