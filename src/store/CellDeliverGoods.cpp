#include "store/CellDeliverGoods.h"

#include "CellManager/Deployment.h"
#include "store/CellHttpCenter.h"
#include "store/OrderAnswer.h"

namespace quxanta {

void CellDeliverGoods::start(const std::string& orderId)
{
    CellHttp::start(); // listen first, so that no answer is too quick
    latestTag = CellHttpCenter::newRequestTag();
    CellHttpCenter::getInstance()->HttpRequestPost(latestTag, Deployment::get("ORDER_BASE_URL"), OrderForm::kCheckPath,
                                                   {{"orderid", orderId}}, {});
}

void CellDeliverGoods::onHttpResult(int tag, bool ok, const char* body)
{
    if (tag != latestTag)
        return;
    const OrderAnswer answer = OrderAnswer::read(ok, body);
    setMessage(answer.message);
    unknownOrder = answer.unknownOrder;
    answer.accepted ? success(0) : fail(0);
}

} // namespace quxanta
