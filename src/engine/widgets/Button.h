/*
 * Joins an ImageView's picture with a TextBlock caption. The caption's box follows from the
 * button's size, so a change of either style or size passes through setTitleStyle().
 */
#pragma once

#include "engine/graphics/TextBlock.h"
#include "engine/widgets/ImageView.h"

namespace vela2d {

/// A picture that takes touches, with a caption fitted across it.
class Button : public ImageView {
public:
    Button() { setTouchEnabled(true); }

    void setTitleText(std::string text) { caption.setText(std::move(text)); }
    const std::string& getTitleText() const { return caption.getText(); }
    const TextStyle& getTitleStyle() const { return caption.getStyle(); }
    void setTitleStyle(TextStyle style);

    void setContentSize(Size to) override;
    // An untitled button gives null rather than a pointer to an empty string.
    const std::string* displayedText() const override { return getTitleText().empty() ? nullptr : &getTitleText(); }

protected:
    void draw(Canvas& canvas, const Brush& brush) const override;

private:
    TextBlock caption;
};

} // namespace vela2d
