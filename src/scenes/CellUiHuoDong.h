#pragma once

#include "CellManager/CellUI.h"
#include "scenes/Overlay.h"

namespace quxanta {

/// The activity page (huodong: activity): a frame over the lobby, around the web page that the server names.
class CellUiHuoDong : public CellUI, public vela2d::Singleton<CellUiHuoDong> {
public:
    void start() override;
    void setBtnCallback();
    void exit();

private:
    void addWebView();

    Overlay page;
};

} // namespace quxanta
