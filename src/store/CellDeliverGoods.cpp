#include "store/CellDeliverGoods.h"

#include "CellManager/Deployment.h"
#include "store/CellHttpCenter.h"
#include "store/CellSubmitOrder.h"
#include "store/OrderAnswer.h"

namespace quxanta {
namespace {

constexpr int kCheckTag = 6;

} // namespace

void CellDeliverGoods::start(const std::string& /*payResultInfo*/)
{
    CellHttp::start(); // listen first, so that no answer is too quick
    CellHttpCenter::getInstance()->HttpRequestPost(kCheckTag, Deployment::get("ORDER_BASE_URL"), OrderForm::kCheckPath,
                                                   {{"orderid", CellSubmitOrder::getInstance()->getOrder()}}, {});
}

void CellDeliverGoods::onHttpResult(int tag, bool ok, const char* body)
{
    if (tag != kCheckTag)
        return;
    const OrderAnswer answer = OrderAnswer::read(ok, body);
    setMessage(answer.message);
    answer.accepted ? success(0) : fail(0);
}

} // namespace quxanta
