#pragma once

#include "engine/graphics/Canvas.h"

#include <SDL.h>

namespace vela2d {

/// Draws with an SDL renderer, stretching the design resolution over its whole output. A process has one, since each
/// texture keeps its copy for that renderer.
class SdlCanvas : public Canvas {
public:
    explicit SdlCanvas(std::shared_ptr<SDL_Renderer> renderer);

    /// Clears the output.
    void beginFrame(Size design);
    void present() { SDL_RenderPresent(renderer.get()); }
    Bitmap readPixels() const;

    void drawImage(const Texture& texture, const Rect& source, const Rect& target, const Brush& brush) override;
    void fill(const Rect& target, const Brush& brush) override;

protected:
    void applyClip(const std::optional<Rect>& area) override;

private:
    struct Upload;

    Upload& upload(const Texture& texture);
    /// The graphics card's way: any quadrangle, between pixels.
    void drawQuad(SDL_Texture* image, const Rect& share, const Rect& target, const Transform& toPixels, Color tint);
    /// The processor's way, which is fast for upright rectangles on whole pixels.
    void copy(SDL_Texture* image, const Rect& source, const Rect& target, const Transform& toPixels);

    std::shared_ptr<SDL_Renderer> renderer;
    bool accelerated = false;
    Rect output;
    Transform worldToPixels;
};

} // namespace vela2d
