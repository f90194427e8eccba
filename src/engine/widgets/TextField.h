#pragma once

#include "engine/widgets/Text.h"

namespace vela2d {

/// A text that the player is meant to fill. While it is empty it shows its placeholder, faintly.
class TextField : public Text {
public:
    void setPlaceholder(std::string text) { placeholder.setText(std::move(text)); }

protected:
    void draw(Canvas& canvas, const Brush& brush) const override
    {
        if (!getString().empty())
            return Text::draw(canvas, brush);
        constexpr Color kFaint{255, 255, 255, 128};
        placeholder.setStyle(getStyle());
        placeholder.draw(canvas, {brush.toWorld, brush.tint * kFaint}, localBounds());
    }

private:
    mutable TextBlock placeholder;
};

} // namespace vela2d
