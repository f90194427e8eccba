/*
 * Passes text and style to a TextBlock and takes the widget's size from the result. The smaller
 * setters copy the style, change it and hand it to setStyle(), so each change measures the text
 * again.
 */
#include "engine/widgets/Text.h"

namespace vela2d {

Text::Text(std::string text, TextStyle style)
{
    setStyle(std::move(style));
    Text::setString(std::move(text));
}

void Text::setString(std::string text)
{
    block.setText(std::move(text));
    Label::setContentSize(block.size());
}

void Text::setStyle(TextStyle style)
{
    block.setStyle(std::move(style));
    // The base version is named because Text's own setContentSize() calls setStyle(), which would
    // recurse without end.
    Label::setContentSize(block.size());
}

void Text::setTextColor(Color color)
{
    TextStyle style = getStyle();
    style.color = color;
    setStyle(std::move(style));
}

void Text::enableOutline(Color color, int width)
{
    TextStyle style = getStyle();
    style.outlineColor = color;
    style.outline = width;
    setStyle(std::move(style));
}

void Text::setLineWrap(bool wrap)
{
    TextStyle style = getStyle();
    style.wrap = wrap;
    setStyle(std::move(style));
}

void Text::setContentSize(Size box)
{
    TextStyle style = getStyle();
    style.box = box;
    setStyle(std::move(style));
}

} // namespace vela2d
