#pragma once

#include "CellManager/CellUI.h"

namespace quxanta {

/// The screen that covers the scene while the game logs in by itself. It tries again when the server is slow to answer,
/// and hands over to whoever has set its actions. The back key gives up waiting.
class CellUiLogin : public CellUI, public vela2d::Singleton<CellUiLogin> {
public:
    void start() override;
    /// Closes the screen as a failure.
    void onDialogCancel();

    void setLoginSuccessCallBack(std::function<void()> action) { onSuccess = std::move(action); }
    void setLoginFailCallBack(std::function<void()> action) { onFail = std::move(action); }
    /// Null while the screen is closed.
    vela2d::Node* getLayout() const { return layout; }

private:
    static constexpr int kRetries = 3;

    void show();
    /// False when it was closed already.
    bool close();
    void logIn();
    void onTimeOut();
    void linkAgain();
    void onLoginCallBack(bool ok);

    std::function<void()> onSuccess;
    std::function<void()> onFail;
    vela2d::NodeRef<> layout;
    int retriesLeft = kRetries; ///< For the whole run, until the player asks to link again.
    bool failureShown = false;
};

} // namespace quxanta
