#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace vela2d {

/// A picture at its own size, centred on its position.
class Sprite : public Node {
public:
    /// Null when the file cannot be loaded.
    static std::shared_ptr<Sprite> create(const std::string& file);

    Sprite() { setAnchorPoint({0.5f, 0.5f}); }

    /// A picture that cannot be loaded changes nothing.
    void setTexture(const std::string& file);
    void setTexture(TexturePtr texture);
    const TexturePtr& getTexture() const { return picture.texture; }
    void setAdditive(bool additive) { picture.additive = additive; }

protected:
    void draw(Canvas& canvas, const Brush& brush) const override { picture.draw(canvas, brush, localBounds()); }

private:
    Picture picture;
};

} // namespace vela2d
