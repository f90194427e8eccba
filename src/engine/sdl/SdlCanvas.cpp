/*
 * Draws the engine's pictures and rectangles with an SDL renderer. `beginFrame` has to come first,
 * because it sets the output size and the mapping from world to pixels that later calls use.
 * Pictures are uploaded when first drawn on the screen; an accelerated renderer then gets them as
 * triangles, and a software one as copies of whole-pixel rectangles.
 */
#include "engine/sdl/SdlCanvas.h"

#include "engine/files/FileUtils.h"
#include "engine/sdl/SdlImages.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <span>
#include <utility>

namespace vela2d {

// What a texture keeps of its upload. Members are destroyed in reverse order, so the image goes
// before its hold on the renderer.
struct SdlCanvas::Upload {
    std::shared_ptr<SDL_Renderer> renderer; ///< must outlive its textures
    Owned<SDL_Texture, SDL_DestroyTexture> image;
    bool opaque = false;
};

namespace {

/// Each edge is rounded by itself, so that neighbouring rectangles meet without a seam.
SDL_Rect toWholePixels(const Rect& rect)
{
    // The bias keeps an edge that lies between two pixels from being rounded both ways.
    const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.51f)); };
    // Edges at 10.4 and 15.6 become 10 and 16, so the width is 6, and a neighbour that begins at
    // 15.6 starts at pixel 16.
    const int left = round(rect.x);
    const int top = round(rect.y);
    return {left, top, round(rect.right()) - left, round(rect.top()) - top};
}

// True for scaling and for mirroring along the axes. A quarter turn fails, as its x axis has a y
// part.
bool isUpright(const Transform& transform)
{
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

} // namespace

SdlCanvas::SdlCanvas(std::shared_ptr<SDL_Renderer> target) : renderer(std::move(target))
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    accelerated = info.flags & SDL_RENDERER_ACCELERATED;
    // This serves fills and quads without a picture; textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
}

void SdlCanvas::beginFrame(Size design)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    output = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    // World y points up and pixel y down. With a design of 960 by 640 on 1920 by 1280 pixels,
    // world (0, 0) maps to (0, 1280) and (0, 640) to (0, 0). Neither side of the design may be
    // zero.
    worldToPixels = {{output.width / design.width, 0}, {0, -output.height / design.height}, {0, output.height}};
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
}

Bitmap SdlCanvas::readPixels() const
{
    Bitmap bitmap{static_cast<int>(output.width), static_cast<int>(output.height)};
    bitmap.pixels.resize(bitmap.width * bitmap.height);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, kBitmapFormat, bitmap.pixels.data(), pitchOf(bitmap)) != 0)
        return {};
    // The screen shows no alpha, but in a picture the values read back would count as
    // transparency.
    for (Color& pixel : bitmap.pixels)
        pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

void SdlCanvas::drawImage(const Texture& texture, const Rect& source, const Rect& target, const Brush& brush)
{
    const Transform toPixels = worldToPixels * brush.toWorld;
    // Testing this before the upload means that a picture is not decoded until some of it is on
    // the screen.
    if (!toPixels(target).intersects(output))
        return;
    const Upload& uploaded = upload(texture);
    SDL_Texture* image = uploaded.image.get();
    if (!image)
        return;

    // With picture and tint both opaque, overwriting gives the same pixels as blending, without
    // the work. A turned picture does not fill its bounding box, so it is blended.
    const bool covers = uploaded.opaque && brush.tint.a == SDL_ALPHA_OPAQUE && isUpright(toPixels);
    SDL_SetTextureBlendMode(image, brush.additive ? SDL_BLENDMODE_ADD
                                   : covers       ? SDL_BLENDMODE_NONE
                                                  : SDL_BLENDMODE_BLEND);
    if (accelerated) {
        const auto [width, height] = texture.getSize();
        // `SDL_RenderGeometry` wants texture coordinates from 0 to 1: x 64 in a picture 256 wide
        // becomes 0.25.
        const Rect share{source.x / width, source.y / height, source.width / width, source.height / height};
        return drawQuad(image, share, target, toPixels, brush.tint);
    }
    // The modulation stays with the texture, so it is set anew for each copy, even when the tint
    // is white.
    SDL_SetTextureColorMod(image, brush.tint.r, brush.tint.g, brush.tint.b);
    SDL_SetTextureAlphaMod(image, brush.tint.a);
    copy(image, source, target, toPixels);
}

void SdlCanvas::fill(const Rect& target, const Brush& brush)
{
    const Transform toPixels = worldToPixels * brush.toWorld;
    if (!isUpright(toPixels))
        return drawQuad(nullptr, {}, target, toPixels, brush.tint);
    // Cutting to the output first keeps the numbers small enough for whole pixels, however large
    // the target is.
    const Rect area = toPixels(target).intersection(output);
    if (area.size().empty())
        return;
    const SDL_Rect pixels = toWholePixels(area);
    SDL_SetRenderDrawColor(renderer.get(), brush.tint.r, brush.tint.g, brush.tint.b, brush.tint.a);
    SDL_RenderFillRect(renderer.get(), &pixels);
}

void SdlCanvas::applyClip(const std::optional<Rect>& area)
{
    SDL_Rect pixels = toWholePixels(area ? worldToPixels(*area) : output);
    // An area without width or height therefore still lets a line of single pixels through.
    pixels.w = std::max(pixels.w, 1); // SDL takes an empty rectangle for no clipping at all
    pixels.h = std::max(pixels.h, 1);
    SDL_RenderSetClipRect(renderer.get(), area ? &pixels : nullptr);
}

// Returns the texture's upload, making it on the first call. The record is stored before decoding,
// so a failure is remembered as a null image and reported once.
SdlCanvas::Upload& SdlCanvas::upload(const Texture& texture)
{
    // The cast is unchecked, so nothing but an `Upload` may be stored here.
    if (texture.uploaded)
        return *static_cast<Upload*>(texture.uploaded.get());
    const auto uploaded = std::make_shared<Upload>(Upload{renderer});
    texture.uploaded = uploaded;

    // Taking the bitmap out frees its pixels on return. It is declared before `decoded`, so it
    // outlives a surface that may lie over those pixels.
    const Bitmap given = std::exchange(texture.bitmap, {});
    const Surface decoded = texture.path.empty() ? surfaceOver(given) : Surface(IMG_Load(texture.path.c_str()));
    const Surface pixels(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (pixels) {
        // Four-byte pixels leave no padding between rows, so the surface can be read as one run of
        // words. The top byte is alpha: 0x80112233 yields 128 and makes the picture not opaque.
        const std::span words(static_cast<const Uint32*>(pixels->pixels), pixels->w * pixels->h);
        uploaded->opaque = std::ranges::all_of(words, [](Uint32 word) { return word >> 24 == SDL_ALPHA_OPAQUE; });
        // Streaming, because the software renderer compresses static textures and unpacks them for each scaled copy.
        uploaded->image.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                accelerated ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING,
                                                pixels->w, pixels->h));
    }
    // There is an image only if there are `pixels`, so both can be used here. A failed decoding
    // and a failed texture share the other branch.
    if (uploaded->image) {
        SDL_UpdateTexture(uploaded->image.get(), nullptr, pixels->pixels, pixels->pitch);
        SDL_SetTextureScaleMode(uploaded->image.get(), SDL_ScaleModeLinear);
    } else {
        FileUtils::getInstance()->reportUnusable(texture.path, SDL_GetError());
    }
    return *uploaded;
}

void SdlCanvas::drawQuad(SDL_Texture* image, const Rect& share, const Rect& target, const Transform& toPixels,
                         Color tint)
{
    const auto corner = [&](float across, float up) {
        const Vec2 point = toPixels(Vec2{target.x + target.width * across, target.y + target.height * up});
        return SDL_Vertex{{point.x, point.y},
                          {tint.r, tint.g, tint.b, tint.a},
                          {share.x + share.width * across, share.y + share.height * (1 - up)}};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    // The corners go round the rectangle, and both triangles share the diagonal from 0 to 2.
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer.get(), image, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
}

void SdlCanvas::copy(SDL_Texture* image, const Rect& source, const Rect& target, const Transform& toPixels)
{
    // A mirrored picture is flipped sideways and then turned, so that its x axis ends up where it belongs.
    const Vec2 across = toPixels.xAxis;
    // World to pixels already flips y, so a plain picture has axes like (2, 0) and (0, -2) and a
    // result of -4. A negative x scale makes that 4: the heading is turned back to (2, 0), and the
    // flip does the rest.
    const bool mirrored = across.x * toPixels.yAxis.y - across.y * toPixels.yAxis.x > 0;
    const Vec2 heading = mirrored ? -across : across;
    const double degrees = std::atan2(heading.y, heading.x) * 180 / std::numbers::pi;

    // SDL turns a copy about the centre of its target when given no other point, so the unturned
    // rectangle is laid around the mapped centre.
    const Vec2 center = toPixels(target.center());
    const Size size{target.width * across.length(), target.height * toPixels.yAxis.length()};
    const SDL_Rect from = toWholePixels(source);
    const SDL_Rect to = toWholePixels({center.x - size.width / 2, center.y - size.height / 2, size.width, size.height});
    // A picture much smaller than a pixel can round to nothing, and is then left out.
    if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to))
        return;
    SDL_RenderCopyEx(renderer.get(), image, &from, &to, degrees, nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

} // namespace vela2d
