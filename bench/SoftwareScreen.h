#pragma once

#include "engine/sdl/SdlCanvas.h"

#include <optional>
#include <vector>

/// A television's picture drawn by SDL's software renderer into memory, at the size of the game's own window. It can
/// note down the calls that a frame makes on it, and make them again without the game: the cost of the pixels alone.
class SoftwareScreen : public vela2d::SdlCanvas {
public:
    SoftwareScreen();

    /// Draws the running scene, all the way to the pixels.
    void drawFrame();
    /// The same, noting down every call for `replay`.
    void drawAndRecordFrame();
    /// Makes the calls of the last recorded frame again, on the same textures. Call it before the next step, while
    /// the nodes that own those textures still live.
    void replay();

    void drawImage(const vela2d::Texture& texture, const vela2d::Rect& source, const vela2d::Rect& target,
                   const vela2d::Brush& brush) override;
    void fill(const vela2d::Rect& target, const vela2d::Brush& brush) override;

    std::size_t recordedCalls() const { return calls.size(); }

protected:
    void applyClip(const std::optional<vela2d::Rect>& area) override;

private:
    /// A texture for a picture, none for a fill, and only `clip` for a change of the clipping.
    struct Call {
        const vela2d::Texture* texture = nullptr;
        vela2d::Rect source;
        vela2d::Rect target;
        vela2d::Brush brush;
        bool clips = false;
        std::optional<vela2d::Rect> clip;
    };

    std::vector<Call> calls;
    bool recording = false;
};
