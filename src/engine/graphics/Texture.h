#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace vela2d {

/// Pixels in rows from the top, their alpha not multiplied in.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

/// A picture that can be drawn. It is decoded only when a canvas first needs it, so whatever is never seen costs
/// neither time nor memory.
class Texture {
public:
    Texture(std::string path, Size size) : path(std::move(path)), size(size) {}
    explicit Texture(Bitmap pixels)
        : size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)}, bitmap(std::move(pixels))
    {
    }

    Size getSize() const { return size; }
    Rect getBounds() const { return {0, 0, size.width, size.height}; }

private:
    friend class SdlCanvas;

    std::string path;
    Size size;
    mutable Bitmap bitmap;                  ///< given up once it is uploaded
    mutable std::shared_ptr<void> uploaded; ///< the canvas's copy
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace vela2d
