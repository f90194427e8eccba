/*
 * Declares a request that asks for the store list by default, reads products through CellStore,
 * and itself keeps just the text of a CellStore failure.
 */
#pragma once

#include "game/Product.h"
#include "net/TransmitAccountRequest.h"

#include <vector>

namespace quxanta {

/// Fetches the store's product list.
class TransmitStore : public TransmitAccountRequest, public vela2d::Singleton<TransmitStore> {
public:
    void reqStoreList();
    void reqAward(int awardId);

    std::vector<Product> getProductDatas() const;
    bool getProductData(int id, Product& product) const;
    const std::string& getErrMSG() const { return errorText; }

private:
    void request() override { reqStoreList(); }
    void onCellFail(Cell* cell, int value) override;

    // A new request does not clear it.
    std::string errorText;
};

} // namespace quxanta
