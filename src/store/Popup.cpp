/*
 * Lays a layout over the running scene and gives it the keys; closing removes both and returns the
 * focus.
 */
#include "store/Popup.h"

#include "engine/files/FileUtils.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"
#include "ui/ZOrder.h"

using namespace vela2d;
using quxanta::UIManager;
using Tv::TvControl;

bool Popup::open(const std::string& folder, const std::string& layoutPath)
{
    Node* sceneRoot = UIManager::getInstance()->getSceneRoot();
    if (!sceneRoot)
        return false;
    FileUtils::getInstance()->addSearchPath(folder);
    const NodePtr layout = UIManager::getInstance()->loadCSB(layoutPath);
    if (!layout)
        return false;
    // Must be set before setBtnCallback, because onEnterKey looks for its buttons below rootNode.
    rootNode = layout;
    addChild(layout);
    // shared_from_this needs a popup that a shared_ptr already holds, which is how make creates it
    // before calling init.
    sceneRoot->addChild(shared_from_this(), quxanta::ZOrder::kMessageBox);

    setBtnCallback();
    TvControl::getInstance()->ignore(rootNode, {Tv::NodeCallBack_Back, Tv::NodeCallBack_Menu});
    TvControl::getInstance()->setTopLayer(this);
    return true;
}

void Popup::onEnterKey(std::string_view button, std::function<void()> action) const
{
    TvControl::getInstance()->on(rootNode->findDescendant(button), Tv::NodeCallBack_Enter, std::move(action));
}

void Popup::keyBackClicked()
{
    UIManager::getInstance()->removeRoot(rootNode);
    removeFromParent();
    TvControl::onHintCancel();
}
