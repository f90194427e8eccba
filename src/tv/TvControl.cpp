/*
 * Decides which layer and which control have the focus, and keeps the registry of callbacks. A new
 * scene or a change of popups leads to a walk through the node tree for the last visible focus
 * layer; its buttons are then collected afresh, and the one with the highest priority takes the
 * focus. Every such change ends in MoveFocusTo, which moves the frame and runs the lose and get
 * callbacks. The registry holds one record for each node, and later registrations are merged into
 * it type by type.
 */
#include "tv/TvControl.h"

#include "engine/audio/AudioEngine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/widgets/Button.h"
#include "tv/FocusWidgets.h"
#include "tv/Sounds.h"
#include "ui/UIManager.h"
#include "ui/ZOrder.h"

#include <algorithm>

namespace Tv {

using namespace vela2d;
using quxanta::UIManager;

namespace {

/// The controller outlives every scene that it is lent to.
struct Owner : Singleton<Owner> {
    // Shared ownership, because CheckAllNodes also hands the controller to the scene root as a
    // child.
    std::shared_ptr<TvControl> control = std::make_shared<TvControl>();
};

} // namespace

TvControl* TvControl::getInstance()
{
    return Owner::getInstance()->control.get();
}

TvControl::TvControl() : defaultFrame(addNew<ImageView>("Tv/Tv.png"))
{
    LayoutLoader::getInstance()->registerReader("TvLayerReader", TvLayerReader::getInstance);
    LayoutLoader::getInstance()->registerReader("TvButtonReader", TvButtonReader::getInstance);
    frameClock.everyFrame("follow", [this](float seconds) { followPointedNode(seconds); });
}

void TvControl::CheckAllNodes(Node* root)
{
    removeFromParent();
    if (Node* sceneRoot = UIManager::getInstance()->getSceneRoot())
        sceneRoot->addChild(shared_from_this(), quxanta::ZOrder::kFocusFrame);
    // Cleared first, since FindTopLayer leaves the old value in place when the new root holds no
    // layer.
    topLayer = nullptr;
    FindTopLayer(root);
    RefreshTopLayer();
    RegisterControl();
    // Cleared after the refresh, whose focus change can still run callbacks registered before this
    // call.
    records.clear();
}

void TvControl::FindTopLayer(Node* node)
{
    if (!node || !node->isVisible())
        return;
    // Each later find overwrites the earlier one, so a nested layer beats the layer around it and
    // a later sibling beats an earlier one. A hidden node ends the walk for its whole subtree.
    if (dynamic_cast<TvLayer*>(node))
        topLayer = node;
    for (const NodePtr& child : node->getChildren())
        FindTopLayer(child.get());
}

void TvControl::RefreshTopLayer()
{
    if (topLayer) {
        controls.clear();
        // The layer itself holds the focus until a control is chosen, so the lose callback that
        // follows goes to the layer and not to the control that was focused before.
        focus = topLayer;
        AddAllChildrenToControlList(*topLayer);
    }
    SetFirstFocusNode();
}

void TvControl::setTopLayer(Node* node)
{
    topLayer = node;
    RefreshTopLayer();
}

void TvControl::offerTopLayer(Node* node)
{
    // Only the fallback for the search, in case it finds no visible layer.
    topLayer = node;
    FindTopLayer(UIManager::getInstance()->getSceneRoot());
    // A front layer inside `node` gives way to `node` itself; one outside it stays on top. If a
    // box lies elsewhere in front of the offered node, the box gets the focus.
    setTopLayer(isHisChild(node, topLayer) ? node : topLayer.get());
}

void TvControl::onDialogCancel()
{
    if (Node* nextBox = closeFrontMessageBox ? closeFrontMessageBox() : nullptr)
        getInstance()->offerTopLayer(nextBox);
    else
        onHintCancel();
}

void TvControl::onHintCancel()
{
    getInstance()->FindTopLayer(UIManager::getInstance()->getSceneRoot());
    getInstance()->RefreshTopLayer();
}

void TvControl::MoveFocusTo(Node* node)
{
    if (!node || !node->isVisible())
        return;
    AudioEngine::getInstance()->playEffect(kMoveSound);
    pointAt(*node);
    ProcessNodeCallBack(focus, NodeCallBack_LoseFocus);
    ProcessNodeCallBack(node, NodeCallBack_GetFocus);
    // Set after both callbacks, so getFocus() still answers the former node while they run.
    focus = node;
}

void TvControl::SetFirstFocusNode()
{
    Node* first = topLayer;
    // Below every priority from 0 up, so a control with priority 0 can win. On a tie the first one
    // collected stays: with 100 tags to a group, tags 105, 210 and 310 give 5, 10 and 10, and 210
    // is chosen.
    int bestPriority = -1;
    for (Node* control : controls)
        if (isFocusable(control) && isHisChild(topLayer, control) && control->getTag() % kTagsPerGroup > bestPriority) {
            first = control;
            bestPriority = control->getTag() % kTagsPerGroup;
        }
    MoveFocusTo(first);
}

bool TvControl::isFocusable(const Node* node)
{
    const auto* marked = dynamic_cast<const FocusWidget*>(node);
    // A marked widget is judged by its size node, a plain button by itself. Anything else, null
    // included, leaves `toggle` null.
    const Widget* toggle = marked ? marked->sizeNode() : dynamic_cast<const Button*>(node);
    return toggle && toggle->isTouchEnabled();
}

void TvControl::RegisterUiCallBack(const str_NodeCallBack& record)
{
    std::erase_if(records, [](const str_NodeCallBack& held) { return !held.node; });
    if (!record.node)
        return;
    const auto held = std::ranges::find_if(records, [&](const auto& other) { return other.node == record.node; });
    if (held == records.end())
        return records.push_back(record);
    // Only the types that the new record fills are replaced, so registering enter keeps a back
    // callback registered earlier.
    for (std::size_t type = 0; type < record.callbacks.size(); ++type)
        if (record.callbacks[type])
            held->callbacks[type] = record.callbacks[type];
}

void TvControl::on(Node* node, _NodeCallBackType type, std::function<void()> callback)
{
    if (!callback)
        return;
    str_NodeCallBack record{node};
    record.callbacks[type] = [callback = std::move(callback)](Node*) { callback(); };
    RegisterUiCallBack(record);
}

void TvControl::ignore(Node* node, std::initializer_list<_NodeCallBackType> keys)
{
    for (const _NodeCallBackType key : keys)
        on(node, key, [] {});
}

bool TvControl::ProcessNodeCallBack(Node* node, _NodeCallBackType type)
{
    const auto record = std::ranges::find_if(records, [node](const auto& held) { return held.node == node; });
    if (!node || record == records.end() || !record->callbacks[type])
        return false;
    const auto callback = record->callbacks[type]; // a copy: it may change the scene, and with it every record
    callback(node);
    return true;
}

void TvControl::AddAllChildrenToControlList(Node& node)
{
    if (!node.isVisible())
        return;
    // Disabled buttons are collected too, as isFocusable is asked again at each move. A button
    // that is hidden now stays out until the next refresh.
    if (dynamic_cast<Button*>(&node) || dynamic_cast<TvButton*>(&node))
        controls.emplace_back(&node);
    for (const NodePtr& child : node.getChildren())
        AddAllChildrenToControlList(*child);
}

} // namespace Tv
