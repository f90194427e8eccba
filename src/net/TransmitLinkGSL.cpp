/*
 * Succeeds at once when the link state is already OK, and otherwise follows the socket cell and
 * passes on its outcome.
 */
#include "net/TransmitLinkGSL.h"

#include "CellManager/CellQXConfig.h"
#include "net/CellLinkSocket.h"
#include "net/CellSocketListener.h"
#include "net/ProtocolLogic.h"

namespace quxanta {

void TransmitLinkGSL::start()
{
    if (ProtocolLogic::getInstance()->getLinkState() == GSL_LINK_OK)
        return success(0);
    const CellQXConfig* config = CellQXConfig::getInstance();
    follow(CellLinkSocket::getInstance())->start(config->getGslIP(), config->getGslPort());
}

void TransmitLinkGSL::onCellSuccess(Cell*, int)
{
    // Started before success is reported, since a login may follow from that directly.
    CellSocketListener::getInstance()->start();
    success(0);
}

void TransmitLinkGSL::onCellFail(Cell*, int)
{
    showRelinkBox("系统提示", "无法连接网络");
    fail(0);
}

} // namespace quxanta
