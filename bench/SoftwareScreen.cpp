/*
 * Draws the game through SDL into a surface in memory. Each drawing override passes its call on to
 * `SdlCanvas`, and notes it in `calls` first while `recording` is set. `drawAndRecordFrame` sets
 * that flag for one frame, and `replay` then makes the noted calls directly on the base class, so
 * neither the scene nor the list is touched.
 */
#include "SoftwareScreen.h"

#include "app/PelliquoApplication.h"
#include "engine/scene/Director.h"

#include <stdexcept>

namespace {

using vela2d::Size;

std::shared_ptr<SDL_Renderer> softwareRenderer(Size size)
{
    const std::shared_ptr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                                                              static_cast<int>(size.height), 32,
                                                                              SDL_PIXELFORMAT_XRGB8888),
                                               SDL_FreeSurface);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
    if (!renderer)
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    // The deleter holds the surface, because the renderer draws into it and must be destroyed
    // first.
    return {renderer, [surface](SDL_Renderer* owned) { SDL_DestroyRenderer(owned); }};
}

} // namespace

SoftwareScreen::SoftwareScreen() : SdlCanvas(softwareRenderer(PelliquoApplication::kDesignSize)) {}

void SoftwareScreen::drawFrame()
{
    beginFrame(PelliquoApplication::kDesignSize);
    vela2d::Director::getInstance()->drawOn(*this);
    present(); // which carries out whatever the renderer has batched
}

void SoftwareScreen::drawAndRecordFrame()
{
    // Only one frame is kept, so `recordedCalls` counts the latest recorded frame alone.
    calls.clear();
    recording = true;
    drawFrame();
    recording = false;
}

void SoftwareScreen::replay()
{
    beginFrame(PelliquoApplication::kDesignSize);
    for (const Call& call : calls) {
        // Tested first, because a clip has no texture either and would otherwise be taken for a
        // fill. An empty `clip` is replayed as well, since it is a call like the others.
        if (call.clips)
            SdlCanvas::applyClip(call.clip);
        else if (call.texture)
            SdlCanvas::drawImage(*call.texture, call.source, call.target, call.brush);
        else
            SdlCanvas::fill(call.target, call.brush);
    }
    present();
}

void SoftwareScreen::drawImage(const vela2d::Texture& texture, const vela2d::Rect& source, const vela2d::Rect& target,
                               const vela2d::Brush& brush)
{
    if (recording)
        calls.push_back({.texture = &texture, .source = source, .target = target, .brush = brush});
    SdlCanvas::drawImage(texture, source, target, brush);
}

void SoftwareScreen::fill(const vela2d::Rect& target, const vela2d::Brush& brush)
{
    if (recording)
        calls.push_back({.target = target, .brush = brush});
    SdlCanvas::fill(target, brush);
}

void SoftwareScreen::applyClip(const std::optional<vela2d::Rect>& area)
{
    if (recording)
        calls.push_back({.clips = true, .clip = area});
    SdlCanvas::applyClip(area);
}
