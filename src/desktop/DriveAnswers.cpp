/*
 * Describes the running scene to the drive as single lines of JSON. The scene tree is walked depth
 * first into a flat list of named nodes, and each of them becomes one object inside the answer.
 * Names, texts and error reasons pass through jsonText, because the JSON around them is written by
 * hand.
 */
#include "desktop/DriveAnswers.h"

#include "engine/scene/Director.h"
#include "platform/JsonText.h"
#include "tv/TvControl.h"

#include <fmt/format.h>

#include <algorithm>

namespace desktop {
namespace {

using quxanta::jsonText;
using vela2d::Node;

void collectShown(const Node& node, std::vector<const Node*>& shown)
{
    // A hidden node takes everything below it off the list too.
    if (!node.isVisible())
        return;
    const auto& children = node.getChildren();
    // Children with a negative z order are drawn behind their parent. With orders -1, 0 and 2 the
    // first child is listed before this node and the others after it, which relies on the children
    // being sorted.
    const auto inFront = std::ranges::find_if(children, [](const auto& child) { return child->getLocalZOrder() >= 0; });
    const auto collect = [&](const vela2d::NodePtr& child) { collectShown(*child, shown); };

    std::for_each(children.begin(), inFront, collect);
    if (!node.getName().empty())
        shown.push_back(&node);
    std::for_each(inFront, children.end(), collect);
}

std::string describe(const Node* node)
{
    // JSON has no infinity or NaN, so those become 0. Adding 0.f turns the -0 that -0.04 rounds to
    // into a plain 0.
    const auto pixels = [](float value) { return std::isfinite(value) ? std::round(value * 10) / 10 + 0.f : 0.f; };
    const vela2d::Rect box = node->worldBounds();
    const std::string* text = node->displayedText();
    return fmt::format(R"({{"name":{},{}"box":[{},{},{},{}]}})", jsonText(node->getName()),
                       text ? R"("text":)" + jsonText(*text) + ',' : "", pixels(box.x), pixels(box.y),
                       pixels(box.width), pixels(box.height));
}

} // namespace

std::vector<const Node*> shownNodes()
{
    std::vector<const Node*> shown;
    if (const Node* scene = vela2d::Director::getInstance()->getRunningScene())
        collectShown(*scene, shown);
    return shown;
}

std::string answerOk()
{
    return R"({"ok":true})";
}

std::string answerError(std::string_view reason)
{
    return fmt::format(R"({{"ok":false,"error":{}}})", jsonText(reason));
}

std::string answerLook()
{
    const Node* focus = Tv::TvControl::getInstance()->getFocus();
    std::vector<std::string> nodes;
    std::ranges::transform(shownNodes(), std::back_inserter(nodes), describe);
    return fmt::format(R"({{"ok":true,"focus":{},"nodes":[{}]}})", jsonText(focus ? focus->getName() : ""),
                       fmt::join(nodes, ","));
}

} // namespace desktop
