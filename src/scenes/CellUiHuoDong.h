#pragma once

#include "CellManager/CellUI.h"
#include "tv/Popup.h"

namespace quxanta {

/// The activity page (huodong: activity): a frame over the lobby, around the web page that the server names.
class CellUiHuoDong : public CellUI, public vela2d::Singleton<CellUiHuoDong> {
public:
    void start() override;
    void exit();

private:
    void setBtnCallback();
    void addWebView();

    vela2d::NodeRef<Tv::Popup> page;
};

} // namespace quxanta
