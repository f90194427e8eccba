#pragma once

#include "CellManager/Cell.h"

namespace quxanta {

/// Explains the next error that the server reports to the player.
class CellReportGSLErrUI : public Cell, public vela2d::Singleton<CellReportGSLErrUI> {
public:
    void start() override;

private:
    void OnReqReportGSLErrCallBack(bool ok, int value);
};

} // namespace quxanta
