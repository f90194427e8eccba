#pragma once

#include "net/CellProtocol.h"
#include "net/wire/AccountMessages.h"

namespace quxanta {

/// Sends the requests to save and to load the player record. It never reports: their answers are notices.
class CellDataProtocol : public CellProtocol, public vela2d::Singleton<CellDataProtocol> {
public:
    using CellProtocol::start;
    void start(const ToolMobile::ReportAction& report) { request(report); }
};

} // namespace quxanta
