#pragma once

#include "net/CellStandingListener.h"

namespace quxanta {

/// Receives the game server's reports of its own trouble.
class CellReportGSLErrListener : public CellStandingListener, public vela2d::Singleton<CellReportGSLErrListener> {
public:
    void onReceivePacket(int id, std::string_view body) override;
    /// The type of the last report.
    int getReportGSLErr() const { return errorType; }

private:
    int errorType = 0;
};

} // namespace quxanta
