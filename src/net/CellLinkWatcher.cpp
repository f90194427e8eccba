#include "net/CellLinkWatcher.h"

#include "net/ProtocolLogic.h"

namespace quxanta {

void CellLinkWatcher::watchLink()
{
    ProtocolLogic::getInstance()->addLinkStateDelegate(this, [this](GslLinkState state) { onRespLinkState(state); });
}

void CellLinkWatcher::unsubscribe()
{
    ProtocolLogic::getInstance()->removeLinkStateDelegate(this);
}

} // namespace quxanta
