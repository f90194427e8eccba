#include "CellManager/CellDialogHint.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"
#include "ui/UIManager.h"
#include "ui/ZOrder.h"

namespace quxanta {

using namespace vela2d;

void CellDialogHint::show(const std::string& text, const std::string& layoutPath, float seconds)
{
    UIManager& ui = *UIManager::getInstance();
    Node* sceneRoot = ui.getSceneRoot();
    const std::string key = getDialogKey(text, layoutPath);
    const NodePtr root = sceneRoot ? ui.loadCSB(layoutPath, key) : nullptr;
    if (!root)
        return;
    root->setName(fullName(key, "DialogNode"));
    sceneRoot->addChild(root, ZOrder::kFloatingHint);

    // The hints of an earlier scene went with it.
    std::erase_if(queue, [sceneRoot](const Hint& hint) { return !hint.root || hint.root->getParent() != sceneRoot; });
    queue.push_back({root, text, key, seconds});
    if (queue.size() == 1)
        showFront();
}

void CellDialogHint::hide()
{
    if (queue.empty())
        return;
    if (Node* root = queue.front().root) {
        UIManager::getInstance()->removeRoot(root, queue.front().key);
        root->removeFromParent();
    }
    queue.pop_front();
    if (!queue.empty())
        showFront();
}

void CellDialogHint::showFront()
{
    const Hint& hint = queue.front();
    Node* panel = hint.root ? hint.root->findDescendant(fullName(hint.key, "DialogHint")) : nullptr;
    if (!panel)
        return hide();
    if (auto* label = hint.root->findDescendant<Label>(fullName(hint.key, "KW_TEXT_HINT")))
        label->setString(hint.text);
    const Vec2 up{0, panel->getContentSize().height};
    panel->runAction(
        act::sequence({act::eased(Ease::ExpoOut, act::moveBy(hint.seconds, -up)),
                       act::eased(Ease::ExpoIn, act::moveBy(hint.seconds, up)), act::call([this] { hide(); })}));
}

} // namespace quxanta
