#include "CellManager/CellHttp.h"

#include "platform/HttpManager.h"

namespace quxanta {

void CellHttp::start()
{
    post([this] { HttpManager::getInstance()->addHttpCallBack(this, std::bind_front(&CellHttp::onHttpResult, this)); });
}

void CellHttp::unsubscribe()
{
    HttpManager::getInstance()->removeHttpCallBack(this);
}

} // namespace quxanta
