#pragma once

#include "net/CellProtocol.h"
#include "net/PlayerConnectData.h"
#include "net/SelfProtocolData.h"

namespace Protocol::V10::ToolMobile {
struct PlayerData;
}

namespace quxanta {

/// Sends the login over a link that is up, reads the answer, and from then on knows who is playing.
class CellLogin : public CellProtocol, public vela2d::Singleton<CellLogin> {
public:
    /// Succeeds if the player is logged in, and does nothing otherwise.
    void start() override;
    void start(const PlayerConnectData& data);
    void onReceivePacket(int id, std::string_view body) override;

    /// A login ends with its link.
    LoginState getLoginState();
    bool isLoggedIn() { return getLoginState() == LOGIN_OK; }
    const std::string& getErrorMsg() const { return errorText; }
    const SelfProtocolData& getSelfProtocolData() const { return self; }

private:
    void onPlayerData(const Protocol::V10::ToolMobile::PlayerData& answer);
    void setLoginState(LoginState state);

    std::string errorText;
    SelfProtocolData self;
    LoginState loginState = LOGIN_NONE;
};

} // namespace quxanta
