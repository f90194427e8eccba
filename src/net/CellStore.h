#pragma once

#include "game/Product.h"
#include "net/CellProtocol.h"

#include <functional>
#include <vector>

namespace Protocol::V10::ToolMobile {
struct ReportAction;
}

namespace quxanta {

/// How a product list ended.
struct RespStoreListFinish {
    enum Result : std::uint8_t { Success, ListFailure, DatabaseError };
    std::uint8_t result = Success;
};

/// Asks for the store's products, and keeps them as the store screen makes them out of the server's notices.
class CellStore : public CellProtocol, public vela2d::Singleton<CellStore> {
public:
    using CellProtocol::start;
    /// Forgets the products that it has.
    void start(const Protocol::V10::ToolMobile::ReportAction& report);

    void onRespStoreList(const Product& product) { products.push_back(product); }
    void onRespStoreListFinish(const RespStoreListFinish& end);

    std::vector<Product> getProductDatas() const { return products; }
    /// Copies the first product with that id; false when there is none.
    bool getProductData(int id, Product& product) const;
    void ResetProductDatas() { products.clear(); }
    const std::string& getErrorMsg() const { return errorText; }

    /// Has the store screen display the products; set by the application's wiring.
    std::function<void()> onListComplete;

private:
    std::vector<Product> products;
    std::string errorText;
};

} // namespace quxanta
