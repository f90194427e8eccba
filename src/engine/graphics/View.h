#pragma once

#include "engine/graphics/Canvas.h"

#include <functional>

namespace vela2d {

/// The bits for each channel and buffer that a hardware-drawn window asks for.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
};

/// How the design resolution covers a view of another shape. Televisions are all of one shape.
enum class ResolutionPolicy { ExactFit };

/// The screen: what frames are shown on and input comes from.
class View {
public:
    using Painter = std::function<void(Canvas&)>;

    /// Both throw `std::runtime_error`, with a line for the player, when there is no display.
    static void requireDisplay();
    static std::unique_ptr<View> createWindow(const std::string& title, const Rect& frame, float zoom = 1);
    /// Shows nothing, and draws only when it is asked for a picture.
    static std::unique_ptr<View> createHeadless(Size size);
    /// For the windows that are created afterwards.
    static inline GLContextAttrs contextAttrs;

    virtual ~View() = default;

    virtual void setDesignResolutionSize(Size size, ResolutionPolicy policy) = 0;
    virtual Size getDesignResolutionSize() const = 0;

    /// Hands the keys and touches since the last call to the event dispatcher, and the window's fate to the
    /// application and the director.
    virtual void pollEvents() = 0;

    virtual void present(const Painter& paint) = 0;
    virtual Bitmap capture(const Painter& paint) = 0;
};

bool savePng(const Bitmap& bitmap, const std::string& path);
/// Decodes the bytes of a picture file; without pixels when they are none.
Bitmap decodeImage(std::string_view bytes);

} // namespace vela2d
