#include "CellManager/CellHintLoading.h"

#include "CellManager/CellMessageBox.h"
#include "engine/widgets/Label.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"
#include "ui/ZOrder.h"

#include <utility>

namespace quxanta {

using namespace vela2d;
using Tv::TvControl;

namespace {

constexpr const char* kTextName = "LoadingText";
constexpr const char* kCancelKeyName = "LoadingCancelKey";
constexpr Vec2 kPlace{480, 270};

} // namespace

bool CellHintLoading::show(const std::string& text, std::function<void()> onCancel, int timeoutSeconds,
                           const std::string& timeoutMessage, const std::string& layoutPath,
                           BackWithoutCancel withoutCancel)
{
    UIManager& ui = *UIManager::getInstance();
    const bool wasUp = isUp();
    if (!wasUp) {
        hide(); // one that an earlier scene took with it may still have a time-out pending
        if (const NodePtr root = ui.getSceneRoot() ? ui.loadCSB(layoutPath) : nullptr) {
            hint = root;
            ui.getSceneRoot()->addChild(root, ZOrder::kLoadingHint);
            root->setPosition(kPlace);
            messageOnTimeout = timeoutMessage;
            if (timeoutSeconds != 0)
                timers.once(getLoadingKey(text, layoutPath), static_cast<float>(timeoutSeconds),
                            [this] { showTimeOut(); });
        }
    }
    // The focus controller keeps the earlier action of a hint that is up until another takes its place.
    offerCancel(std::move(onCancel), wasUp || withoutCancel == BackWithoutCancel::DoesNothing);
    if (!wasUp)
        TvControl::onHintCancel();
    // Not through the registry, where the loading overlay may have taken the place of this layout.
    if (auto* label = hint ? hint->findDescendant<Label>(kTextName) : nullptr)
        label->setString(text);
    return true;
}

void CellHintLoading::offerCancel(std::function<void()> onCancel, bool holdBack)
{
    // The player must learn whether back cancels.
    if (Node* cancelKey = hint ? hint->findDescendant(kCancelKeyName) : nullptr)
        cancelKey->setVisible(onCancel != nullptr);
    TvControl& control = *TvControl::getInstance();
    if (onCancel)
        control.on(hint, Tv::NodeCallBack_Back, std::move(onCancel));
    else if (holdBack)
        control.ignore(hint, {Tv::NodeCallBack_Back});
}

void CellHintLoading::hide()
{
    timers.cancelAll();
    if (Node* root = std::exchange(hint, nullptr))
        root->setVisible(false);
}

void CellHintLoading::showTimeOut()
{
    const bool wasUp = isUp();
    hide();
    if (!messageOnTimeout.empty())
        CellMessageBox::getInstance()->start("提 示", std::exchange(messageOnTimeout, {}), CellMessageBox::kOkLayout, 0,
                                             TvControl::onDialogCancel);
    else if (wasUp) // no caller knows of this moment, and the focus must not stay in what is hidden
        TvControl::onHintCancel();
}

Node* CellHintLoading::getTextUi()
{
    return UIManager::getInstance()->findNode(kTextName);
}

bool CellHintLoading::isUp() const
{
    return hint && hint->getParent() && hint->getParent() == UIManager::getInstance()->getSceneRoot();
}

} // namespace quxanta
