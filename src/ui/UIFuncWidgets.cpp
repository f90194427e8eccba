// The registry's operations on a widget that is known by its name.

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Text.h"
#include "ui/UIFunc.h"

namespace quxanta {

using namespace vela2d;

void UIFunc::addClickEventListener(const std::string& name, Widget::ClickListener listener)
{
    // The name is resolved now and not remembered, so the layout must be loaded first; a listener
    // for an unknown name is dropped. The same holds for the two methods below.
    if (auto* widget = findNode<Widget>(name))
        widget->setClickListener(std::move(listener));
}

void UIFunc::addTouchEventListener(const std::string& name, Widget::TouchListener listener)
{
    if (auto* widget = findNode<Widget>(name))
        widget->setTouchListener(std::move(listener));
}

void UIFunc::addCCSEventListener(const std::string& name, Widget::EventListener listener)
{
    if (auto* widget = findNode<Widget>(name))
        widget->setEventListener(std::move(listener));
}

void UIFunc::setVisible(const std::string& name, bool visible)
{
    // Also reaches a node that has left the screen, as long as its layout is still registered.
    if (Node* node = findNode(name))
        node->setVisible(visible);
}

bool UIFunc::isVisible(const std::string& name) const
{
    const Node* node = findNode(name);
    return node && node->isVisible();
}

void UIFunc::setScale(const std::string& name, float scale)
{
    if (Node* node = findNode(name))
        node->setScale(scale);
}

void UIFunc::setScaleX(const std::string& name, float scale)
{
    if (Node* node = findNode(name))
        node->setScaleX(scale);
}

void UIFunc::setScaleY(const std::string& name, float scale)
{
    if (Node* node = findNode(name))
        node->setScaleY(scale);
}

float UIFunc::getScaleX(const std::string& name) const
{
    const Node* node = findNode(name);
    // An unknown name gives 0, not the neutral 1, so check that the node exists before dividing by
    // the result or passing it back to `setScaleX`.
    return node ? node->getScaleX() : 0;
}

float UIFunc::getScaleY(const std::string& name) const
{
    const Node* node = findNode(name);
    return node ? node->getScaleY() : 0;
}

bool UIFunc::isSelected(const std::string& name) const
{
    const auto* box = findNode<CheckBox>(name);
    // False means either an unticked box or no such box.
    return box && box->isSelected();
}

void UIFunc::setText(const std::string& name, std::string text)
{
    if (auto* label = findNode<Label>(name))
        label->setString(std::move(text));
}

std::string UIFunc::getText(const std::string& name) const
{
    const auto* text = findNode<Text>(name);
    // An empty answer may mean an empty text or no such text.
    return text ? text->getString() : "";
}

void UIFunc::setTextLineWrap(const std::string& name)
{
    if (auto* text = findNode<Text>(name))
        text->setLineWrap(true);
}

void UIFunc::newTexture(const std::string& name, const std::string& file, ResourceType type)
{
    // Wrapped in a lambda so that the cache is asked only once a node that can show the picture is
    // found; an unknown name loads nothing. `file` is a path for a local file and a frame's name
    // otherwise.
    const auto load = [&] {
        TextureCache& cache = *TextureCache::getInstance();
        return type == ResourceType::LocalFile ? cache.addImage(file) : cache.getSpriteFrame(file);
    };
    if (auto* sprite = findNode<Sprite>(name))
        sprite->setTexture(load());
    else if (auto* view = findNode<ImageView>(name))
        view->setTexture(load());
}

void UIFunc::setButtonPressedScale(const std::string& name, float zoom)
{
    if (auto* button = findNode<Button>(name))
        button->setPressZoom(zoom);
}

void UIFunc::setEnabled(const std::string& name, bool enabled)
{
    if (auto* widget = findNode<Widget>(name)) {
        // Brightness and enabling are separate states of a widget. Setting both from one flag
        // keeps them in agreement, so changing only one elsewhere would let them drift apart.
        widget->setBright(enabled);
        widget->setEnabled(enabled);
    }
}

} // namespace quxanta
