#include "net/CellLinkSocket.h"

#include "net/ProtocolLogic.h"

namespace quxanta {

void CellLinkSocket::start()
{
    if (ProtocolLogic::getInstance()->getLinkState() == GSL_LINK_OK)
        success(0);
}

void CellLinkSocket::start(std::string address, int port)
{
    ProtocolLogic* link = ProtocolLogic::getInstance();
    if (link->getLinkState() == GSL_LINK_OK)
        link->cancelLinkGSL();
    post([this, link, address = std::move(address), port] {
        watchLink();
        link->linkGSL(address, port);
    });
}

void CellLinkSocket::onRespLinkState(GslLinkState state)
{
    if (state == GSL_LINK_OK)
        success(0);
    else if (state != GSL_LINK_NONE)
        fail(0);
}

} // namespace quxanta
