#pragma once

#include "CellManager/Transmit.h"
#include "net/PlayerConnectData.h"

namespace quxanta {

/// Logs in, always over a fresh link, and remembers a successful login on the device.
class TransmitLogin : public Transmit, public vela2d::Singleton<TransmitLogin> {
public:
    TransmitLogin();

    using Transmit::start;
    void start(const std::string& user, const std::string& password, PlayerConnectData::LOGINTYPE type = {});
    void start(const PlayerConnectData& data);
    /// As the game always does: the device stands for the player.
    void startAsDevice() { start("", ""); }

    const std::string& getErrorMsg() const { return errorText; }
    static std::string getDevid();
    static std::uint8_t getDevidType() { return 0; }

private:
    void onCellSuccess(Cell* cell, int value) override;
    void onCellFail(Cell* cell, int value) override;
    void onLinked();
    void onLoggedIn();

    PlayerConnectData connectData;
    std::string errorText;
};

} // namespace quxanta
