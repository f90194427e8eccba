#include "net/CellProtocol.h"

namespace quxanta {

void CellProtocol::start()
{
    waiting = true;
    ProtocolLogic::getInstance()->addProtocolDelegate(this, std::bind_front(&CellProtocol::onReceivePacket, this));
}

void CellProtocol::success(int value)
{
    waiting = false;
    Cell::success(value);
}

void CellProtocol::fail(int value)
{
    waiting = false;
    Cell::fail(value);
}

void CellProtocol::unsubscribe()
{
    // A cell that was started again before its last result was delivered still has an answer to hear.
    if (!waiting)
        ProtocolLogic::getInstance()->removeProtocolDelegate(this);
}

} // namespace quxanta
