#include "desktop/DriveAnswers.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace desktop {
namespace {

using vela2d::Node;

void collectShown(const Node& node, std::vector<const Node*>& shown)
{
    if (!node.isVisible())
        return;
    const auto& children = node.getChildren();
    const auto inFront = std::ranges::find_if(children, [](const auto& child) { return child->getLocalZOrder() >= 0; });
    const auto collect = [&](const vela2d::NodePtr& child) { collectShown(*child, shown); };

    std::for_each(children.begin(), inFront, collect);
    if (!node.getName().empty())
        shown.push_back(&node);
    std::for_each(inFront, children.end(), collect);
}

std::string jsonText(std::string_view text)
{
    const std::u32string characters = vela2d::decodeUtf8(text);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF32<char32_t>> writer(buffer);
    writer.String(characters.data(), static_cast<rapidjson::SizeType>(characters.size()));
    return buffer.GetString();
}

std::string describe(const Node* node)
{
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
    const Node* focus = vela2d::Director::getInstance()->getRunningScene()->findDescendantIf([](const Node& node) {
        const auto* widget = dynamic_cast<const vela2d::Widget*>(&node);
        return widget && widget->isFocused();
    });
    std::vector<std::string> nodes;
    std::ranges::transform(shownNodes(), std::back_inserter(nodes), describe);
    return fmt::format(R"({{"ok":true,"focus":{},"nodes":[{}]}})", jsonText(focus ? focus->getName() : ""),
                       fmt::join(nodes, ","));
}

} // namespace desktop
