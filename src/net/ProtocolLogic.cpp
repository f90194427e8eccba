/*
 * Keeps two listener tables, one for packets and one for link states, behind thin forwarding
 * calls. Delegates are added and removed by their owner's pointer. Script functions are removed by
 * the id that adding them returned, so a caller has to keep that id.
 */
#include "net/ProtocolLogic.h"

#include "net/CPTLogic.h"

namespace quxanta {

ProtocolLogic* ProtocolLogic::getInstance()
{
    // The single instance is the one that CPTLogic holds.
    return CPTLogic::getInstance();
}

void ProtocolLogic::addProtocolDelegate(const void* owner, PacketListeners::Callback callback)
{
    packetListeners.add(owner, std::move(callback));
}

void ProtocolLogic::addLinkStateDelegate(const void* owner, LinkStateListeners::Callback callback)
{
    linkStateListeners.add(owner, std::move(callback));
}

bool ProtocolLogic::removeProtocolDelegate(const void* owner)
{
    return packetListeners.remove(owner);
}

bool ProtocolLogic::removeLinkStateDelegate(const void* owner)
{
    return linkStateListeners.remove(owner);
}

unsigned ProtocolLogic::addProtocolScriptFunc(int handler, PacketListeners::Callback callback)
{
    return packetListeners.addEntry(handler, std::move(callback));
}

unsigned ProtocolLogic::addLinkStateScriptFunc(int handler, LinkStateListeners::Callback callback)
{
    return linkStateListeners.addEntry(handler, std::move(callback));
}

} // namespace quxanta
