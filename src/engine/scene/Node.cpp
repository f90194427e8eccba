/*
 * Keeps each node's children sorted by z-order and hands running state, clean-up, fill sizes and
 * tint down the tree. Adding, removing and re-sorting go through `insertByZOrder` and
 * `setRunning`, which keep a child's running state equal to its parent's.
 */
#include "engine/scene/Node.h"

#include "engine/core/Scheduler.h"
#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <utility>

namespace vela2d {

Node::~Node()
{
    stopAllActions();
    // A child may have other owners and outlive this node, so its plain pointer back must not
    // dangle.
    for (const NodePtr& child : children)
        child->parent = nullptr;
}

void Node::addChild(NodePtr child)
{
    if (!child)
        return;
    // Without clean-up, so that actions and timers survive the move to another parent.
    child->removeFromParent(false);
    Node& added = *child;
    added.parent = this;
    insertByZOrder(std::move(child));
    added.applyFill();
    added.setRunning(running);
}

void Node::addChild(NodePtr child, int z)
{
    if (child)
        child->setLocalZOrder(z);
    addChild(std::move(child));
}

void Node::removeFromParent(bool cleanUp)
{
    if (!parent)
        return;
    // The parent's list may hold the last reference, and the erase below would then destroy the
    // node in the middle of this method.
    const NodePtr self = shared_from_this();
    Scheduler::getInstance()->keepUntilFrameEnd(self);
    std::erase(parent->children, self);
    parent = nullptr;
    setRunning(false);
    if (cleanUp)
        cleanUpTree();
}

void Node::removeAllChildren()
{
    while (!children.empty())
        children.back()->removeFromParent();
}

Node* Node::findDescendantIf(const std::function<bool(const Node&)>& matches) const
{
    for (const NodePtr& child : children)
        if (Node* found = matches(*child) ? child.get() : child->findDescendantIf(matches))
            return found;
    return nullptr;
}

bool Node::isDescendantOf(const Node* ancestor) const
{
    return parent && (parent == ancestor || parent->isDescendantOf(ancestor));
}

void Node::setLocalZOrder(int z)
{
    zOrder = z;
    if (parent) {
        NodePtr self = shared_from_this();
        std::erase(parent->children, self);
        parent->insertByZOrder(std::move(self));
    }
}

void Node::setContentSize(Size to)
{
    size = to;
    // A child that fills its parent passes its own new size on in the same way, so the change runs
    // down the tree.
    for (const NodePtr& child : children)
        child->applyFill();
}

void Node::fillParent(std::optional<Size> extra)
{
    fill = extra;
    applyFill();
}

bool Node::isShown() const
{
    return running && visible && (!parent || parent->isShown());
}

void Node::visit(Canvas& canvas, const Brush& outer) const
{
    if (!visible)
        return;
    // The marks of the focus stay bright on a widget that is greyed.
    const Color inherited = origin.onlyWhenFocused ? Color{.a = outer.tint.a} : outer.tint;
    drawWithChildren(canvas, {outer.toWorld * toParent(), tint * inherited});
}

void Node::drawWithChildren(Canvas& canvas, const Brush& brush) const
{
    // The two flags work separately: the next line overrides the alpha copied here. Without
    // cascading, children start from plain white.
    Brush handedDown{brush.toWorld, cascadesColor ? brush.tint : kWhite};
    handedDown.tint.a = cascadesOpacity ? brush.tint.a : kWhite.a;

    auto child = children.begin();
    // The list is sorted, so with z-orders -1, 0 and 2 the first child is drawn behind the node's
    // own content and the others in front.
    for (; child != children.end() && (*child)->zOrder < 0; ++child)
        (*child)->visit(canvas, handedDown);
    // Only the node's own content is skipped when it is transparent, since children need not
    // inherit its opacity.
    if (brush.tint.a > 0)
        draw(canvas, brush);
    for (; child != children.end(); ++child)
        (*child)->visit(canvas, handedDown);
}

Node* Node::childNamed(std::string_view childName) const
{
    const auto child = std::ranges::find(children, childName, &Node::name);
    return child != children.end() ? child->get() : nullptr;
}

void Node::insertByZOrder(NodePtr child)
{
    // The upper bound puts a newcomer behind its equals: z-order 0 goes to index 2 of 0, 0, 5.
    const auto place = std::ranges::upper_bound(children, child->zOrder, {}, &Node::zOrder);
    children.insert(place, std::move(child));
}

void Node::setRunning(bool nowRunning)
{
    // Stopping early is sound only while the whole subtree shares this node's state.
    if (std::exchange(running, nowRunning) == nowRunning)
        return;
    holdOrReleaseTasks();
    for (const NodePtr& child : children)
        child->setRunning(running);
}

void Node::cleanUpTree()
{
    stopAllActions();
    ownTimers.cancelAll();
    paused = false;
    for (const NodePtr& child : children)
        child->cleanUpTree();
}

void Node::applyFill()
{
    // A parent of 800 by 600 with an extra of -20 by -10 gives 780 by 590.
    if (fill && parent)
        setContentSize(parent->size + *fill);
}

} // namespace vela2d
