/*
 * Gathers a product list: a request empties the old one, notices append to it, and the finish
 * notice reports success or leaves an error text.
 */
#include "net/CellStore.h"

#include "engine/core/Log.h"
#include "net/wire/AccountMessages.h"

namespace quxanta {

void CellStore::start(const ToolMobile::ReportAction& report)
{
    ResetProductDatas();
    request(report);
}

void CellStore::onRespStoreListFinish(const RespStoreListFinish& end)
{
    switch (end.result) {
    case RespStoreListFinish::Success:
        success(0);
        if (onListComplete)
            onListComplete();
        return;
    case RespStoreListFinish::ListFailure: errorText = "获取商品列表失败(1)."; break;
    case RespStoreListFinish::DatabaseError: errorText = "数据库异常(2)."; break;
    }
    fail(0);
}

bool CellStore::getProductData(int id, Product& product) const
{
    for (std::size_t index = 0; index < products.size(); ++index) {
        const bool found = products[index].id == id;
        // Copied before the log line, which prints the output product; without a match the
        // caller's product stays as it was.
        if (found)
            product = products[index];
        vela2d::log("getProductData fot() i={}, type={}   name={}", index, product.type, product.name);
        if (found)
            return true;
    }
    return false;
}

} // namespace quxanta
