/*
 * Puts the login layout over the scene and starts a device login after half a second, with a
 * second timer watching for a slow answer. The result comes back through a callback on the
 * transmit object. Success closes the layout and runs the success action; a failure or a timeout
 * without retries opens a box whose cancel path runs the failure action.
 */
#include "net/CellUiLogin.h"

#include "CellManager/CellHintLoading.h"
#include "CellManager/CellMessageBox.h"
#include "engine/scene/Director.h"
#include "net/CellLogin.h"
#include "net/TransmitLogin.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"
#include "ui/ZOrder.h"

#include <utility>

namespace quxanta {

using Tv::TvControl;

namespace {

constexpr float kLoginDelaySeconds = 0.5f;
constexpr float kTimeOutSeconds = 5;

} // namespace

void CellUiLogin::start()
{
    show();
    failureShown = false;
    // A restart must not leave the timers of the previous attempt running beside the new ones.
    timers.cancelAll();
    timers.once("CellSceneIntro", kLoginDelaySeconds, [this] { logIn(); });
    timers.once("KW_LOADING_KEY_ReqLogin", kTimeOutSeconds, [this] { onTimeOut(); });
    CellUI::start();
    TvControl::onHintCancel();
}

void CellUiLogin::onDialogCancel()
{
    // Tells whether the layout was still open, so that a second cancel does not run the failure
    // action again.
    const bool wasShown = close();
    TvControl::onDialogCancel();
    if (const auto action = onFail; action && wasShown)
        action();
}

void CellUiLogin::show()
{
    vela2d::Node* sceneRoot = UIManager::getInstance()->getSceneRoot();
    // A layout already on the current scene root is kept; one that hangs under another parent is
    // loaded anew.
    if (!sceneRoot || (layout && layout->getParent() == sceneRoot))
        return;
    const vela2d::NodePtr root = UIManager::getInstance()->loadCSB("Login/csb/LoginMain.csb");
    if (!root)
        return;
    layout = root;
    sceneRoot->addChild(root, ZOrder::kMessageBox);
    root->setPosition(vela2d::Director::getInstance()->getVisibleCenter());
    TvControl::getInstance()->on(layout, Tv::NodeCallBack_Back, [this] { onDialogCancel(); });
    TvControl::getInstance()->ignore(layout, {Tv::NodeCallBack_Enter});
}

bool CellUiLogin::close()
{
    timers.cancelAll();
    // The reference is cleared before the unloading, so a repeated close passes null and
    // getLayout() no longer returns the old node.
    return UIManager::getInstance()->unloadCSB(std::exchange(layout, nullptr));
}

void CellUiLogin::logIn()
{
    TransmitLogin::getInstance()->addCellCallBack(this, [this](Cell*, bool ok, int) { onLoginCallBack(ok); });
    TransmitLogin::getInstance()->startAsDevice();
}

void CellUiLogin::onTimeOut()
{
    if (!layout || !layout->isVisible())
        return;
    // start() does not refill this count, so earlier timeouts of the run still weigh here.
    if (retriesLeft > 0) {
        --retriesLeft;
        return logIn();
    }
    CellMessageBox::getInstance()->start(
        "登录超时", "请重试！", CellMessageBox::kRelinkCancelLayout, 0, [this] { linkAgain(); },
        [this] { onDialogCancel(); });
}

void CellUiLogin::linkAgain()
{
    retriesLeft = kRetries;
    CellMessageBox::getInstance()->closeFrontBox();
    start();
}

void CellUiLogin::onLoginCallBack(bool ok)
{
    CellHintLoading::getInstance()->hide();
    if (ok) {
        close();
        TvControl::onHintCancel();
        if (const auto action = onSuccess)
            action();
    } else if (!std::exchange(failureShown, true)) {
        // Reached once for each start(), since a repeated login can bring a further failure.
        CellMessageBox::getInstance()->start("登录失败", CellLogin::getInstance()->getErrorMsg(),
                                             CellMessageBox::kOkLayout, 0, [this] { onDialogCancel(); });
    }
}

} // namespace quxanta
