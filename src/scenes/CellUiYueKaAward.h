#pragma once

#include "CellManager/CellUI.h"
#include "scenes/Overlay.h"

namespace quxanta {

/// The popup that tells what the month card (yueka) has brought today, and for how many more days it will.
class CellUiYueKaAward : public CellUI, public vela2d::Singleton<CellUiYueKaAward> {
public:
    void start() override;
    /// For a popup that has been started.
    void setData(int gold, int remainingDays);
    void setBtnCallback();
    void exit();

private:
    Overlay popup;
};

} // namespace quxanta
