#pragma once

#include "CellManager/CellUI.h"

namespace quxanta {

/// The overlay that covers requests to the server. It counts its shows, each of which times out after ten seconds into
/// a message box; every `Hide` takes it off the screen, and the time-outs that are left wait until it is shown again.
class CellUiLoading : public CellUI, public vela2d::Singleton<CellUiLoading> {
public:
    void start() override;
    void Hide();

    /// Called on every `Hide`.
    void setSuccessCallBack(std::function<void()> callback) { onSuccess = std::move(callback); }
    /// Called when the time-out box has been closed.
    void setFailCallBack(std::function<void()> callback) { onFail = std::move(callback); }
    void onDialogCancel();

private:
    std::string timeOutKey() const { return "KW_LOADING_KEY_" + std::to_string(showCount); }
    void timeOut();

    std::function<void()> onSuccess;
    std::function<void()> onFail;
    vela2d::NodePtr overlay;
    int showCount = 0;
};

} // namespace quxanta
