/*
 * Puts the fields of a layout entry onto a node. `applyProperties` chooses the parts by the node's
 * run-time class, and `applyAs` calls the matching `apply` overload for each listed class that the
 * node belongs to. What the entry leaves out keeps the value the node has, which lets an override
 * go over a node that is already set up. Where two fields touch the same thing the later statement
 * wins, so the order counts.
 */
#include "engine/layout/NodeReader.h"

#include "engine/graphics/TextureCache.h"
#include "engine/layout/Fields.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/BitmapText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

namespace vela2d {
namespace {

using schema::NodeDef;

// Starts from the style that the node has: if an entry gives just a font size of 20, then font,
// colors and alignment stay.
TextStyle restyled(TextStyle style, const NodeDef& def)
{
    if (def.font())
        style.font = def.font()->str();
    if (def.fontSize())
        style.fontSize = static_cast<int>(*def.fontSize());
    if (def.textColor())
        style.color = toColor(def.textColor());
    if (def.outlineColor())
        style.outlineColor = toColor(def.outlineColor());
    if (def.align())
        style.align = static_cast<Align>(*def.align());
    if (def.verticalAlign())
        style.verticalAlign = static_cast<VerticalAlign>(*def.verticalAlign());
    style.outline = def.outline().value_or(style.outline);
    style.wrap = def.wrap().value_or(style.wrap);
    return style;
}

void apply(Node& node, const NodeDef& def)
{
    if (def.name())
        node.setName(def.name()->str());
    if (def.tag())
        node.setTag(*def.tag());
    // The position is also noted in `origin`, since an animation's `move` tracks count from there.
    if (def.position())
        node.setPosition(node.origin.position = toVec2(*def.position()));
    if (def.anchor())
        node.setAnchorPoint(toVec2(*def.anchor()));
    // A fixed size ends an earlier fill, which an override may meet on a nested node. `fill` comes
    // afterwards, so an entry with both fills its parent.
    if (def.size()) {
        node.fillParent(std::nullopt);
        node.setContentSize(toSize(*def.size()));
    }
    if (def.fill())
        node.fillParent(toSize(*def.fill()));
    if (def.scale())
        node.setScale(toVec2(*def.scale()));
    if (def.rotation())
        node.setRotation(*def.rotation());
    if (def.z())
        node.setLocalZOrder(*def.z());
    // A node meant only for focus starts hidden, and an entry that gives false shows it again.
    // `visible` comes next and can overrule either.
    if (def.whenFocused()) {
        node.origin.onlyWhenFocused = *def.whenFocused();
        node.setVisible(!*def.whenFocused());
    }
    if (def.visible())
        node.setVisible(*def.visible());
    if (def.color())
        node.setColor(toColor(def.color()));
    if (def.opacity())
        node.setOpacity(*def.opacity());
}

void apply(Sprite& sprite, const NodeDef& def)
{
    if (def.image())
        sprite.setTexture(def.image()->str());
    if (def.additive())
        sprite.setAdditive(*def.additive());
}

void apply(Widget& widget, const NodeDef& def)
{
    if (def.touch())
        widget.setTouchEnabled(*def.touch());
    if (def.focusScale())
        widget.setFocusScale(*def.focusScale());
    // The widget itself supplies its handlers, so on one that is no `CallbackBinder` these names
    // have no effect. A name that the binder doesn't know puts an empty listener in place of the
    // present one.
    if (auto* binder = dynamic_cast<CallbackBinder*>(&widget)) {
        if (def.onTouch())
            widget.setTouchListener(binder->onLocateTouchCallback(def.onTouch()->str()));
        if (def.onClick())
            widget.setClickListener(binder->onLocateClickCallback(def.onClick()->str()));
        if (def.onEvent())
            widget.setEventListener(binder->onLocateEventCallback(def.onEvent()->str()));
    }
}

void apply(Panel& panel, const NodeDef& def)
{
    if (def.background())
        panel.setBackgroundColor(toColor(def.background()));
    if (def.clip())
        panel.setClippingEnabled(*def.clip());
}

void apply(ScrollView& view, const NodeDef& def)
{
    view.setInnerContainerSize(def.innerSize() ? toSize(*def.innerSize()) : view.getInnerContainer()->getContentSize());
}

void apply(ImageView& view, const NodeDef& def)
{
    if (def.image())
        view.loadTexture(def.image()->str());
    // The last number repeats: 12 alone serves all four edges, and 10, 4 becomes 10, 4, 4, 4.
    if (const Numbers* edges = def.slice())
        view.setSlice({numberAt(*edges, 0), numberAt(*edges, 1), numberAt(*edges, 2), numberAt(*edges, 3)});
    if (def.additive())
        view.setAdditive(*def.additive());
}

void apply(Button& button, const NodeDef& def)
{
    button.setTitleStyle(restyled(button.getTitleStyle(), def));
    if (def.text())
        button.setTitleText(def.text()->str());
}

void apply(CheckBox& box, const NodeDef& def)
{
    if (def.markImage())
        box.setMark(TextureCache::getInstance()->addImage(def.markImage()->str()));
    if (def.selected())
        box.setSelected(*def.selected());
}

void apply(LoadingBar& bar, const NodeDef& def)
{
    if (def.percent())
        bar.setPercent(*def.percent());
    if (def.direction())
        bar.setDirection(static_cast<LoadingBar::Direction>(*def.direction()));
}

void apply(Text& text, const NodeDef& def)
{
    text.setStyle(restyled(text.getStyle(), def));
}

void apply(TextField& field, const NodeDef& def)
{
    if (def.placeholder())
        field.setPlaceholder(def.placeholder()->str());
    if (def.secret())
        field.setSecret(*def.secret());
}

void apply(BitmapText& text, const NodeDef& def)
{
    if (def.font())
        text.setFont(BitmapFont::load(def.font()->str()));
    // Cells take over from a font file if both are given. Without a first character the cells are
    // taken to start at '0'.
    if (def.image() && def.cell()) {
        const std::string_view first = toText(def.firstChar());
        text.setFont(BitmapFont::fromCells(def.image()->str(), toSize(*def.cell()), first.empty() ? '0' : first[0]));
    }
}

void apply(Label& label, const NodeDef& def)
{
    if (def.text())
        label.setString(def.text()->str());
}

/// Applies the fields of each listed class that the node belongs to, and tells whether it belongs to any.
template <class... Classes>
bool applyAs(Node& node, const NodeDef& def)
{
    // The overload is chosen by the static type of `typed`. The overloads must stand above this
    // template: one declared below would not be found, and that of a base class could quietly be
    // used instead.
    const auto applyIf = [&def](auto* typed) {
        if (typed)
            apply(*typed, def);
        return typed != nullptr;
    };
    bool any = false;
    ((any |= applyIf(dynamic_cast<Classes*>(&node))), ...);
    return any;
}

} // namespace

void NodeReader::applyProperties(Node& node, const NodeDef& options)
{
    // A sprite gets its image before the general fields, so a given size is set after the texture.
    // A widget gets the general fields before those of the classes below, which run in the order
    // listed: a label's text comes after its style and font.
    const bool isWidget = !applyAs<Sprite>(node, options) && applyAs<Widget>(node, options);
    apply(node, options);
    if (isWidget)
        applyAs<Panel, ScrollView, ImageView, Button, CheckBox, LoadingBar, Text, TextField, BitmapText, Label>(
            node, options);
}

} // namespace vela2d
