// How the focus controller shows the focus.

#include "tv/FocusWidgets.h"
#include "tv/SizeTo.h"
#include "tv/TvControl.h"

#include <algorithm>

namespace Tv {

using namespace vela2d;

namespace {

// Shared by the resizing and the movement, so that the frame reaches its size and its place
// together.
constexpr float kGlideSeconds = 0.2f;
constexpr Vec2 kDefaultOffset{20, -30};

Size extentOf(const Node& node)
{
    const auto* marked = dynamic_cast<const FocusWidget*>(&node);
    const Node* sizeNode = marked ? marked->sizeNode() : nullptr;
    if (!sizeNode)
        return node.getContentSize();
    const Size size = sizeNode->getContentSize();
    // The size as scaled by the node itself: 200 by 80 at a scale of 1.5 gives 300 by 120.
    return {size.width * sizeNode->getScaleX(), size.height * sizeNode->getScaleY()};
}

void highlight(Node* node, bool focused)
{
    if (auto* widget = dynamic_cast<Widget*>(node))
        widget->setFocused(focused);
}

} // namespace

void TvControl::setUseDefaultTvBoarder(bool useDefault)
{
    useDefaultFrame = useDefault;
    if (userFrame)
        userFrame->setVisible(!useDefault);
    // Without a user frame a request to hide the default one is passed over, so that some frame
    // remains.
    if (useDefault || userFrame)
        defaultFrame->setVisible(useDefault);
}

void TvControl::setUserBoarder(ImageView* frame, bool useDefault)
{
    userFrame = frame;
    setUseDefaultTvBoarder(useDefault || !frame);
}

Vec2 TvControl::getCurrentOffset() const
{
    return usesUserFrame() ? userOffset : kDefaultOffset;
}

void TvControl::pointAt(Node& node)
{
    highlight(pointedAt, false);
    // Off before on: pointing at the same node again leaves it highlighted.
    highlight(pointedAt = &node, true);
    glideSecondsLeft = kGlideSeconds;

    ImageView* frame = getCurrentBoarder();
    // Ends a resize that is still running, which would otherwise go on setting the size against
    // the new one.
    frame->stopAllActions();
    if (frame->isNineSliced())
        frame->runAction(SizeTo::create(kGlideSeconds, extentOf(node) + edgeOffset));
}

/// The frame heads for where the node is now, not where it was: a popup is still springing in when it takes the focus.
void TvControl::followPointedNode(float seconds)
{
    if (!pointedAt)
        return;
    ImageView* frame = getCurrentBoarder();
    Vec2 goal = pointedAt->worldPosition() + getCurrentOffset();
    if (const Node* space = frame->getParent())
        goal = space->convertToNodeSpace(goal);
    const bool arrives = glideSecondsLeft <= seconds + kTimeTolerance;
    // Each frame covers its share of the time left. With 0.2 s left, a frame of 0.05 s goes a
    // quarter of the way, the next one 0.05 / 0.15, a third of the rest, which makes an even speed
    // towards a resting goal. Once the time is up the frame sits on the goal and follows it, and
    // nothing is divided by zero.
    frame->setPosition(arrives ? goal : mix(frame->getPosition(), goal, seconds / glideSecondsLeft));
    glideSecondsLeft = std::max(glideSecondsLeft - seconds, 0.f);
}

} // namespace Tv
