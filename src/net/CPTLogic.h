#pragma once

#include "engine/core/Singleton.h"
#include "net/ProtocolLogic.h"
#include "net/SocketDelegate.h"
#include "net/wire/LinkMessages.h"

namespace quxanta {

/// The protocol on top of the pump. It turns a connected socket into a link by agreeing on a version and fetching a
/// key, takes the heartbeat's answers, and hands every other packet to the listeners.
class CPTLogic : public SocketDelegate, public ProtocolLogic, public vela2d::Singleton<CPTLogic> {
public:
    using Singleton::getInstance;

    CPTLogic() { SetPTLogic(this); }

    bool linkGSL(const std::string& host, int port) override;
    void cancelLinkGSL() override;
    void sendPacket(int id, std::string_view body) override { Send(id, body); }
    void setLoginState(LoginState state) override;

private:
    bool loadPacketSecrets();
    void RestSocketData();
    void announce(GslLinkState state);

    void OnLinkStatus(GslLinkState state) override;
    void OnReceivePacket(short id, std::span<char> body) override;
    void onPacketDefault(short id, std::string_view body) { packetListeners.notify(id, body); }

    void reqEncryptVer();
    void onAnswer(const Protocol::V10::EncryptVer& answer);
    void onAnswer(const Protocol::V10::Encrypt::RespKey& answer);
    void onAnswer(const Protocol::V10::CheckAct&) { OnHeartBeatAnswered(); }
};

} // namespace quxanta
