/*
 * Shows one loading overlay above whatever scene is running and takes it off again. Each start
 * raises a count and arms a time-out whose key contains that count; Hide cancels the key of the
 * current count and then lowers it. A time-out that finds the backdrop visible hides the overlay
 * and opens a message box, and closing that box leads to the fail callback.
 */
#include "CellManager/CellUiLoading.h"

#include "CellManager/CellMessageBox.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

namespace quxanta {

using namespace vela2d;
using Tv::TvControl;

namespace {

constexpr float kTimeOutSeconds = 10;

} // namespace

// The overlay outlives scenes and with them the registry's memory of it, so its widgets are looked up in the overlay.

void CellUiLoading::start()
{
    TvControl& control = *TvControl::getInstance();
    if (!overlay) {
        overlay = UIManager::getInstance()->loadCSB("Loading/Loading.csb");
        CellUI::start();
    }
    Node* sceneRoot = UIManager::getInstance()->getSceneRoot();
    if (!overlay || !sceneRoot)
        return;
    // Hide detaches the overlay, so this also holds for the first start after a Hide, and the
    // timeline plays afresh.
    if (overlay->getParent() != sceneRoot) {
        sceneRoot->addChild(overlay);
        overlay->setPosition(Director::getInstance()->getVisibleCenter());
        playTimeline(overlay.get(), true);
    }

    ++showCount;
    overlay->setVisible(true);
    if (auto* text = overlay->findDescendant<Label>("KW_LOADING_TEXT"))
        text->setString("正在努力加载中,请稍后...");
    // The count has already been raised: two starts in a row arm KW_LOADING_KEY_1 and
    // KW_LOADING_KEY_2, each with its own ten seconds.
    overlay->timers().once(timeOutKey(), kTimeOutSeconds, [this] { timeOut(); });
    control.setTopLayer(overlay.get());
}

void CellUiLoading::Hide()
{
    if (!overlay || !overlay->isVisible())
        return;
    // Has to come before the count is lowered, because the key is made from it. At a count of 2
    // this cancels KW_LOADING_KEY_2 and leaves KW_LOADING_KEY_1 armed.
    overlay->timers().cancel(timeOutKey());
    if (--showCount <= 0) {
        showCount = 0;
        overlay->setVisible(false);
    }
    overlay->removeFromParent(false);
    // The callback runs from a copy, so it may set another one while it is running.
    if (const auto callback = onSuccess)
        callback();
    TvControl::onHintCancel();
}

void CellUiLoading::onDialogCancel()
{
    CellMessageBox::getInstance()->closeFrontBox();
    TvControl::onHintCancel();
    if (const auto callback = onFail)
        callback();
}

void CellUiLoading::timeOut()
{
    const Node* backdrop = overlay->findDescendant("KW_LOADING_BACK");
    if (!backdrop || !backdrop->isVisible())
        return;
    Hide();
    CellMessageBox::getInstance()->start("加载超时", "请检查您的网络", CellMessageBox::kOkLayout, 0,
                                         [this] { onDialogCancel(); });
}

} // namespace quxanta
