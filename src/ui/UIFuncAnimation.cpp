// The registry's operations on actions and timelines.

#include "engine/layout/LayoutLoader.h"
#include "ui/UIFunc.h"

namespace quxanta {

using namespace vela2d;

namespace {

/// `visit` answers whether to go on below the node that it was given.
template <class Visit>
void walkBelow(const Node* node, const Visit& visit)
{
    // Each child is visited before anything below it, and the starting node never is. Refusing to
    // go on cuts off only that child's subtree; its siblings are still visited.
    if (node)
        for (const NodePtr& child : node->getChildren())
            if (visit(*child))
                walkBelow(child.get(), visit);
}

void callBelow(const Node* node, void (Node::*operation)())
{
    walkBelow(node, [operation](Node& child) {
        (child.*operation)();
        return true;
    });
}

} // namespace

void UIFunc::runAction(const std::string& name, ActionPtr action)
{
    if (Node* node = findNode(name))
        node->runAction(std::move(action));
}

TimelinePtr UIFunc::getActionTimeline(const std::string& name) const
{
    const Node* node = findNode(name);
    // Only the root of a layout carries a path, so a node inside one has no timeline to offer.
    if (!node || node->layoutPath().empty())
        return nullptr;
    return LayoutLoader::getInstance()->createTimeline(node->layoutPath());
}

TimelinePtr UIFunc::runTimeline(const std::string& name, int start, bool loop)
{
    TimelinePtr timeline = playTimeline(findNode(name), loop);
    // `playTimeline` answers null when there is nothing to play; otherwise this second call sets
    // the frames to play.
    if (timeline)
        timeline->play(start, loop);
    return timeline;
}

TimelinePtr UIFunc::runTimeline(const std::string& name, int start, int end, bool loop)
{
    // Playback begins at the first frame of the range: 10 to 40 starts at 10.
    return runTimeline(name, start, end, start, loop);
}

TimelinePtr UIFunc::runTimeline(const std::string& name, int start, int end, int current, bool loop)
{
    TimelinePtr timeline = playTimeline(findNode(name), loop);
    if (timeline)
        timeline->play(start, end, current, loop);
    return timeline;
}

void UIFunc::playAllChildrenAnimation(Node* node, bool loop)
{
    walkBelow(node, [loop](Node& child) {
        playTimeline(&child, loop);
        return true;
    });
}

void UIFunc::playChildrenAnimation(Node* node, const std::string& boundary)
{
    walkBelow(node, [&](Node& child) {
        playTimeline(&child, true);
        // The boundary child itself is played, and only what lies below it is left out. Comparing
        // the own name makes "box" match "left/box" too, so the caller need not know the prefix.
        return ownName(child.getName()) != boundary;
    });
}

void UIFunc::stopAllChildrenAnimation(Node* node)
{
    callBelow(node, &Node::stopAllActions);
}

void UIFunc::stopAllChildrenAnimation(Node* node, const std::string& spared, const std::string& alsoSpared)
{
    walkBelow(node, [&](Node& child) {
        const std::string_view name = ownName(child.getName());
        // Without the check for an empty name, an empty argument would match every unnamed child
        // and leave it running, along with all below it.
        if (!name.empty() && (name == spared || name == alsoSpared))
            return false;
        child.stopAllActions();
        return true;
    });
}

void UIFunc::pauseAllChildrenTarget(Node* node)
{
    // Reaches the nodes that are in the tree at the time of the call, not those attached
    // afterwards.
    callBelow(node, &Node::pause);
}

void UIFunc::resumeAllChildrenTarget(Node* node)
{
    callBelow(node, &Node::resume);
}

} // namespace quxanta
