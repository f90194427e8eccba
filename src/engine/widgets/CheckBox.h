#pragma once

#include "engine/widgets/ImageView.h"

namespace vela2d {

/// A box that a click ticks and clears. Its event carries 1 when it has been ticked, else 0.
class CheckBox : public ImageView {
public:
    CheckBox() { setTouchEnabled(true); }

    void setMark(TexturePtr texture) { mark.texture = std::move(texture); }
    bool isSelected() const { return selected; }
    void setSelected(bool select) { selected = select; }

protected:
    void onClicked() override
    {
        selected = !selected;
        sendEvent(selected);
        ImageView::onClicked();
    }

    void draw(Canvas& canvas, const Brush& brush) const override
    {
        ImageView::draw(canvas, brush);
        if (selected)
            mark.draw(canvas, brush, localBounds());
    }

private:
    Picture mark;
    bool selected = false;
};

} // namespace vela2d
