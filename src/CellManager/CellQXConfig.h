#pragma once

#include "CellManager/CellLocalData.h"
#include "CellManager/Settings.h"

namespace quxanta {

/// The device configuration, "QXConfig.xml". It is read once in a run, even if that fails.
class CellQXConfig : public CellLocalData, public vela2d::Singleton<CellQXConfig> {
public:
    bool loadData() override;
    bool loadQXConfigData();

    /// "GSL" is the game server.
    std::string getGslIP() const { return settings.text("GSL_IP"); }
    int getGslPort() const { return settings.number("GSL_PORT"); }
    int getGameID() const { return settings.number("GAME_ID"); }
    int getTvMode() const { return settings.number("TV_MODE", 1); }
    /// What requests to the order server are signed with.
    std::string getHttpSecretToken() const { return settings.text("HTTP_SECRET_TOKEN"); }
    int getPayMethodID() const { return settings.number("PAY_SDK_ID"); }

private:
    Settings settings;
    bool hasTried = false;
};

} // namespace quxanta
