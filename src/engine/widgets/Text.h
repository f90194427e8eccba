#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/widgets/Label.h"

namespace vela2d {

/// A text in a TrueType font. It is as large as it needs to be until it is given a size, which it then fits into.
class Text : public Label {
public:
    Text() = default;
    explicit Text(std::string text, TextStyle style = {});

    void setString(std::string text) override;
    const std::string& getString() const override { return block.getText(); }

    const TextStyle& getStyle() const { return block.getStyle(); }
    void setStyle(TextStyle style);
    void setTextColor(Color color);
    void enableOutline(Color color, int width);
    void setLineWrap(bool wrap);
    void setContentSize(Size box) override;

    /// As they are drawn: wrapped, and perhaps cut short.
    const std::vector<std::u32string>& getLines() const { return block.getLines(); }

protected:
    void draw(Canvas& canvas, const Brush& brush) const override { block.draw(canvas, brush, localBounds()); }

private:
    TextBlock block;
};

} // namespace vela2d
