/*
 * Starts the store-list and award reports on the shared CellStore and passes product queries on to
 * that same instance, so no product data is kept here.
 */
#include "net/TransmitStore.h"

#include "net/CellStore.h"
#include "net/wire/AccountMessages.h"

namespace quxanta {

void TransmitStore::reqStoreList()
{
    follow(CellStore::getInstance())->start(makeReport(REPORT_ACTION_STORE_LIST));
}

void TransmitStore::reqAward(int awardId)
{
    ToolMobile::ReportAction report = makeReport(REPORT_ACTION_AWARD);
    report.argument = awardId;
    follow(CellStore::getInstance())->start(report);
}

std::vector<Product> TransmitStore::getProductDatas() const
{
    return CellStore::getInstance()->getProductDatas();
}

bool TransmitStore::getProductData(int id, Product& product) const
{
    return CellStore::getInstance()->getProductData(id, product);
}

void TransmitStore::onCellFail(Cell* cell, int)
{
    // The text is stored before `fail` runs, so `getErrMSG` already answers with it during that
    // call. When another cell fails, the earlier text stays.
    if (cell == CellStore::getInstance())
        errorText = CellStore::getInstance()->getErrorMsg();
    fail(0);
}

} // namespace quxanta
