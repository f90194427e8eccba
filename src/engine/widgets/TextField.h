#pragma once

#include "engine/widgets/Text.h"

namespace vela2d {

/// A text that the player is meant to fill. While it is empty it shows its placeholder, faintly.
class TextField : public Text {
public:
    void setPlaceholder(std::string text) { placeholder.setText(std::move(text)); }
    /// A password is drawn as the same row of dots, whatever it is.
    void setSecret(bool isSecret) { secret = isSecret; }

protected:
    void draw(Canvas& canvas, const Brush& brush) const override
    {
        if (secret && !getString().empty()) {
            dots.setText("••••••••");
            dots.setStyle(getStyle());
            return dots.draw(canvas, brush, localBounds());
        }
        if (!getString().empty())
            return Text::draw(canvas, brush);
        constexpr Color kFaint{255, 255, 255, 128};
        placeholder.setStyle(getStyle());
        placeholder.draw(canvas, {brush.toWorld, brush.tint * kFaint}, localBounds());
    }

private:
    mutable TextBlock placeholder;
    mutable TextBlock dots;
    bool secret = false;
};

} // namespace vela2d
