/*
 * Loads a layout as the menu's root and ties its controls to the remote's keys through the shared
 * TvControl. An enter handler first marks its control as the last one used by raising its tag,
 * which brings the focus back there later. Popups become children of the menu: opening one gives
 * it the keys, and closing it removes it before the keys are handed on.
 */
#include "scenes/menus/MenuScreen.h"

#include "engine/widgets/Label.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

using namespace vela2d;
using quxanta::UIManager;
using Tv::kTagsPerGroup;
using Tv::TvControl;

namespace {

constexpr int kTopPriority = kTagsPerGroup - 1;

} // namespace

bool MenuScreen::loadLayout(const std::string& path)
{
    const auto layout = UIManager::getInstance()->loadCSB(path, "");
    addChild(layout);
    root = layout;
    return layout != nullptr;
}

void MenuScreen::show(const Node* parent, std::string_view nodeName, bool isShown)
{
    if (Node* node = parent ? parent->findDescendant(nodeName) : nullptr)
        node->setVisible(isShown);
}

void MenuScreen::setText(const Node* parent, std::string_view nodeName, std::string text)
{
    if (Label* label = parent ? parent->findDescendant<Label>(nodeName) : nullptr)
        label->setString(std::move(text));
}

void MenuScreen::on(Node* control, Tv::_NodeCallBackType event, std::function<void()> action)
{
    // The registry keeps a layout alive after its menu has gone.
    TvControl::getInstance()->on(control, event, [menu = NodeRef<>(this), action = std::move(action)] {
        if (menu)
            action();
    });
}

void MenuScreen::onEnterKey(Node* control, std::function<void()> action)
{
    on(control, Tv::NodeCallBack_Enter, [this, used = NodeRef<>(control), action = std::move(action)] {
        rememberControl(used);
        action();
    });
}

void MenuScreen::offerFocus(Node* control) const
{
    auto& tv = *TvControl::getInstance();
    if (const Node* focus = tv.getFocus(); focus && focus->isDescendantOf(this))
        tv.MoveFocusTo(control);
}

/// A layer's first focus goes to its highest priority.
void MenuScreen::rememberControl(Node* control)
{
    // The old tag must be restored before the new one is read. If the same control were used
    // twice, the raised tag would otherwise be saved as the layout's own.
    forgetLastControl();
    lastControl = control;
    lastControlTag = control->getTag();
    // Keeps the control in its group and gives it the group's highest tag: if a group had 100
    // tags, 203 would become 299.
    control->setTag(lastControlTag / kTagsPerGroup * kTagsPerGroup + kTopPriority);
}

void MenuScreen::forgetLastControl()
{
    if (lastControl)
        lastControl->setTag(lastControlTag);
    lastControl = {};
}

void MenuScreen::open(const NodePtr& popup, int z)
{
    // Callers may pass the result of a create that failed; the menu then keeps the keys.
    if (!popup)
        return;
    addChild(popup, z);
    TvControl::getInstance()->setTopLayer(popup.get());
}

void MenuScreen::close()
{
    removeFromParent();
    TvControl::onHintCancel();
}

void MenuScreen::closeTo(Node* layer)
{
    removeFromParent();
    TvControl::getInstance()->setTopLayer(layer);
}
