#pragma once

#include "CellManager/CellUI.h"
#include "tv/Popup.h"

namespace quxanta {

/// The popup that tells what the month card (yueka) has brought today, and for how many more days it will.
class CellUiYueKaAward : public CellUI, public vela2d::Singleton<CellUiYueKaAward> {
public:
    void start() override;
    /// For a popup that has been started.
    void setData(int gold, int remainingDays);
    void exit();

private:
    void setBtnCallback();

    vela2d::NodeRef<Tv::Popup> popup;
};

} // namespace quxanta
