#pragma once

#include "net/LinkState.h"
#include "platform/ListenerTable.h"

#include <string>
#include <string_view>

namespace quxanta {

/// The link to the game server as the rest of the game sees it: link, send, and listen for packets and for the link's
/// ups and downs. Listeners are called on the main thread, from the frame's update.
class ProtocolLogic {
public:
    using PacketListeners = ListenerTable<int /*id*/, std::string_view /*body*/>;
    using LinkStateListeners = ListenerTable<GslLinkState>;
    using QXProtocolLogicScriptHandlerEntry = PacketListeners::Entry;
    using QXLinkStateScriptHandlerEntry = LinkStateListeners::Entry;

    static ProtocolLogic* getInstance();
    virtual ~ProtocolLogic() = default;

    /// The outcome reaches the link-state listeners. False when there is nowhere to link to.
    virtual bool linkGSL(const std::string& host, int port) = 0;
    /// Ends the link and tells nobody.
    virtual void cancelLinkGSL() = 0;
    /// Without a link the packet is lost.
    virtual void sendPacket(int id, std::string_view body) = 0;
    /// The heartbeat runs while the state is `LOGIN_OK`.
    virtual void setLoginState(LoginState state) = 0;

    /// Both in seconds.
    void setSocketConnectOutTime(int seconds) { connectOutTime = seconds; }
    int getSocketConnectOutTime() const { return connectOutTime; }
    void setSendHeartBeatTime(int seconds) { heartBeatTime = seconds; }
    int getSendHeartBeatTime() const { return heartBeatTime; }
    static constexpr int kDefaultConnectOutTime = 30;

    /// Goes into the header of every packet: 0, or the room that it is meant for.
    void setAppID(int id) { appId = id; }
    int getAppID() const { return appId; }
    void setLinkState(GslLinkState state) { linkState = state; }
    GslLinkState getLinkState() const { return linkState; }

    /// An owner that is already listening keeps its first callback.
    void addProtocolDelegate(const void* owner, PacketListeners::Callback callback);
    void addLinkStateDelegate(const void* owner, LinkStateListeners::Callback callback);
    /// False when the owner was not listening.
    bool removeProtocolDelegate(const void* owner);
    bool removeLinkStateDelegate(const void* owner);

    /// Both answer the id of the new entry.
    unsigned addProtocolScriptFunc(int handler, PacketListeners::Callback callback);
    unsigned addLinkStateScriptFunc(int handler, LinkStateListeners::Callback callback);
    void removeProtocolScriptFunc(unsigned id) { packetListeners.removeEntry(id); }
    void removeLinkStateScriptFunc(unsigned id) { linkStateListeners.removeEntry(id); }

protected:
    PacketListeners packetListeners;
    LinkStateListeners linkStateListeners;

private:
    int connectOutTime = kDefaultConnectOutTime;
    int heartBeatTime = 5;
    int appId = 0;
    GslLinkState linkState = GSL_LINK_NONE;
};

} // namespace quxanta
