/*
 * Puts a layout on screen as a focus layer and takes it off again. Loading comes first, then
 * joining the node tree, and then the focus controller searches for the layer in front; closing
 * unloads, detaches and searches again. Key callbacks go into the controller's registry, wrapped
 * so that they run only while the popup exists. Enter callbacks also mark the control that was
 * used by raising its tag, which is how the focus finds its way back to it.
 */
#include "tv/Popup.h"

#include "tv/TvControl.h"
#include "ui/UIManager.h"

namespace Tv {

using namespace vela2d;
using quxanta::UIManager;

namespace {

constexpr int kTopPriority = kTagsPerGroup - 1;

} // namespace

Popup* Popup::show(const std::string& layoutPath, int z)
{
    // On success the scene root shares ownership through openOn, so the raw pointer outlives this
    // local. On failure nothing else holds the popup and it dies here.
    const auto popup = std::make_shared<Popup>();
    return popup->openOnScene(layoutPath, z) ? popup.get() : nullptr;
}

bool Popup::loadLayout(const std::string& path)
{
    TvControl& control = *TvControl::getInstance(); // first, since it teaches the loader the focus widgets
    const NodePtr layout = UIManager::getInstance()->loadCSB(path);
    addChild(layout);
    root = layout;
    // Enter, back and menu climb from the focused control through its ancestors. These empty
    // callbacks end the climb at the layout's root; onBackKey later replaces the one for back.
    control.ignore(root, {NodeCallBack_Enter, NodeCallBack_Back, NodeCallBack_Menu});
    return layout != nullptr;
}

bool Popup::openOn(Node* parent, int z)
{
    if (!parent)
        return false;
    parent->addChild(shared_from_this(), z);
    TvControl::onHintCancel();
    return true;
}

bool Popup::openOnScene(const std::string& layoutPath, int z)
{
    Node* sceneRoot = UIManager::getInstance()->getSceneRoot();
    return sceneRoot && loadLayout(layoutPath) && openOn(sceneRoot, z);
}

void Popup::open(const std::shared_ptr<Popup>& popup, int z)
{
    if (popup)
        popup->openOn(this, z);
}

void Popup::close()
{
    UIManager::getInstance()->unloadCSB(root);
    // Detached before the search below, which would otherwise meet this layer again. No member is
    // used after this, as the parent may have held the last reference.
    removeFromParent();
    TvControl::onHintCancel();
}

void Popup::on(Node* control, _NodeCallBackType event, std::function<void()> action)
{
    // The registry may keep a layout alive after its popup has gone with its scene.
    TvControl::getInstance()->on(control, event, [popup = NodeRef<>(this), action = std::move(action)] {
        if (popup)
            action();
    });
}

void Popup::onEnterKey(Node* control, std::function<void()> action)
{
    on(control, NodeCallBack_Enter, [this, used = NodeRef<>(control), action = std::move(action)] {
        // Remembered before the action runs, since the action may close this popup.
        rememberControl(used);
        action();
    });
}

void Popup::onReturn(std::string_view button, const std::function<void()>& action)
{
    onBackKey(action);
    onEnterKey(find(button), action);
}

void Popup::offerFocus(Node* control) const
{
    auto& tv = *TvControl::getInstance();
    if (const Node* focus = tv.getFocus(); focus && focus->isDescendantOf(this))
        tv.MoveFocusTo(control);
}

/// A layer's first focus goes to its highest priority.
void Popup::rememberControl(Node* control)
{
    // The former control gets its own tag back first. Otherwise two controls would share the top
    // priority, and a second enter on the same control would save the raised tag as the layout's.
    forgetLastControl();
    lastControl = control;
    lastControlTag = control->getTag();
    // Keeps the group and replaces the priority. With 100 tags to a group, 305 becomes 300 + 99 =
    // 399.
    control->setTag(lastControlTag / kTagsPerGroup * kTagsPerGroup + kTopPriority);
}

void Popup::forgetLastControl()
{
    if (lastControl)
        lastControl->setTag(lastControlTag);
    lastControl = {};
}

} // namespace Tv
