#pragma once

#include "engine/graphics/Picture.h"
#include "engine/widgets/Widget.h"

namespace vela2d {

/// A picture stretched or nine-sliced to the widget's size. Until it is given a size, it takes that of each picture.
class ImageView : public Widget {
public:
    ImageView() = default;
    explicit ImageView(const std::string& file) { loadTexture(file); }

    /// A picture that cannot be loaded changes nothing.
    void loadTexture(const std::string& file);
    void setTexture(TexturePtr texture);
    const TexturePtr& getTexture() const { return picture.texture; }
    void setSlice(Insets edges) { picture.slice = edges; }
    bool isNineSliced() const { return picture.isSliced(); }
    void setAdditive(bool additive) { picture.additive = additive; }

    void setContentSize(Size to) override;

protected:
    void draw(Canvas& canvas, const Brush& brush) const override { picture.draw(canvas, brush, localBounds()); }

    Picture picture;

private:
    bool hasOwnSize = false;
};

} // namespace vela2d
