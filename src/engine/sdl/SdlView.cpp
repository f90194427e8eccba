/*
 * Shows the game through SDL, either in a window or in memory. In both views the canvas begins a
 * frame at the design size and the painter fills it; the result is then presented or read back as
 * a bitmap. The window view also drains SDL's event queue and passes on keys, touches and changes
 * to and from the background. Video has to start before a window is opened, and the hints have to
 * be set before the step that reads them.
 */
#include "engine/graphics/View.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlImages.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace vela2d {
namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The renderer takes along the window or surface that it draws on.
std::shared_ptr<SDL_Renderer> own(SDL_Renderer* renderer, std::shared_ptr<void> output)
{
    if (!renderer)
        fail("cannot draw");
    // The deleter's captures are released only after its body has run, so the renderer is gone
    // before its window or surface can be.
    return {renderer, [output = std::move(output)](SDL_Renderer* owned) { SDL_DestroyRenderer(owned); }};
}

/// Without a graphics card, OpenGL is emulated at several times the memory and processor time of SDL's own drawing.
void avoidEmulatedGraphics()
{
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    for (const char* device : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"})
        if (std::filesystem::exists(device, ignored))
            return;
    // SDL reads this hint when a renderer is created, so it has to be set before `WindowView` is
    // built.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Keys without an entry give `None`, which `handle` drops. Several keys may share one meaning, as
// Escape and Backspace do.
KeyCode remoteKey(SDL_Keycode key)
{
    constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {
        {SDLK_UP, KeyCode::UpArrow},       {SDLK_DOWN, KeyCode::DownArrow}, {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_RETURN, KeyCode::Enter},   {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_ESCAPE, KeyCode::Back},      {SDLK_BACKSPACE, KeyCode::Back}, {SDLK_SPACE, KeyCode::Space},
        {SDLK_m, KeyCode::Menu},
    };
    for (const auto& [keyboard, remote] : kKeys)
        if (key == keyboard)
            return remote;
    return KeyCode::None;
}

/// Draws into memory, and only for a picture.
class HeadlessView : public View {
public:
    HeadlessView(std::shared_ptr<SDL_Renderer> renderer, Size size) : canvas(std::move(renderer)), design(size) {}

    // Nothing is redrawn here; the next `beginFrame` takes up the new size.
    void setDesignResolutionSize(Size size, ResolutionPolicy) override { design = size; }
    Size getDesignResolutionSize() const override { return design; }
    void pollEvents() override {}
    void present(const Painter&) override {}

    // The window view inherits this: it draws a fresh frame and reads it back without presenting
    // it, so the screen does not change.
    Bitmap capture(const Painter& paint) override
    {
        canvas.beginFrame(design);
        paint(canvas);
        return canvas.readPixels();
    }

protected:
    SdlCanvas canvas;
    Size design;
};

class WindowView : public HeadlessView {
public:
    // The base is built before the member `window`, so the renderer has to come from the
    // parameter, which the initialiser's `window` names. The renderer and the view then each hold
    // a share of the window.
    WindowView(const std::shared_ptr<SDL_Window>& window, Size size)
        : HeadlessView(own(SDL_CreateRenderer(window.get(), -1, 0), window), size), window(window)
    {
    }

    void present(const Painter& paint) override
    {
        canvas.beginFrame(design);
        paint(canvas);
        canvas.present();
    }

    void pollEvents() override
    {
        // Empties the queue in one call, so input does not pile up from frame to frame.
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
    }

private:
    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: return Director::getInstance()->end();
        case SDL_KEYDOWN: // acting as the key goes down feels quicker; the game still hears it once
            if (const KeyCode key = remoteKey(event.key.keysym.sym); key != KeyCode::None && !event.key.repeat)
                EventDispatcher::getInstance()->postKey(key);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touch(event.button.state == SDL_PRESSED ? TouchEventType::Began : TouchEventType::Ended, event.button.x,
                      event.button.y);
            return;
        case SDL_MOUSEMOTION:
            // Movement counts as a touch only while the left button is held; plain hovering is
            // dropped.
            if (event.motion.state & SDL_BUTTON_LMASK)
                touch(TouchEventType::Moved, event.motion.x, event.motion.y);
            return;
        // Window events also come for moves, resizes and focus, so the flags are read afresh and
        // `setMinimised` sorts out real changes.
        case SDL_WINDOWEVENT: return setMinimised(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED);
        }
    }

    // Mouse positions are in window units with y growing downwards, while the design has y growing
    // upwards. With a 1280 by 720 design in a 640 by 360 window, a click at (320, 90) becomes
    // (640, 540), since 720 * (360 - 90) / 360 = 540. The size is asked for each time because the
    // window can be resized.
    void touch(TouchEventType type, int x, int y)
    {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window.get(), &width, &height);
        EventDispatcher::getInstance()->postTouch(type,
                                                  {design.width * x / width, design.height * (height - y) / height});
    }

    void setMinimised(bool now)
    {
        Application* application = Application::getInstance();
        // The exchange returns the previous state, so the application hears of each change once,
        // however many window events arrive.
        if (std::exchange(minimised, now) != now && application)
            now ? application->applicationDidEnterBackground() : application->applicationWillEnterForeground();
    }

    std::shared_ptr<SDL_Window> window;
    bool minimised = false;
};

} // namespace

// Can be called again, as `createWindow` does: SDL counts the starts of a subsystem, and a further
// one only raises the count.
void View::requireDisplay()
{
    // Keeps batching on even where a hint names the render driver, which would otherwise turn it
    // off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Left to itself, SDL ends on a driver that shows nothing. The player's own SDL_VIDEODRIVER still holds.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display to open a window on");
}

std::unique_ptr<View> View::createWindow(const std::string& title, const Rect& frame, float zoom)
{
    requireDisplay();
    // The driver's name is known only once video has started, so this has to follow
    // `requireDisplay`.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        avoidEmulatedGraphics();
    SDL_StopTextInput(); // or an input method would swallow keys

    // SDL uses these when it creates a window for OpenGL, so they have to precede
    // `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, contextAttrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, contextAttrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, contextAttrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, contextAttrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, contextAttrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, contextAttrs.stencilBits);
    // Zoom changes the window alone. A 1280 by 720 frame at zoom 0.5 opens at 640 by 360 and still
    // has a design size of 1280 by 720.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(frame.width * zoom), static_cast<int>(frame.height * zoom),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail("cannot open a window");
    return std::make_unique<WindowView>(std::shared_ptr<SDL_Window>(window, SDL_DestroyWindow), frame.size());
}

std::unique_ptr<View> View::createHeadless(Size size)
{
    // A plain surface in memory takes the window's place, so video is not started. Its size is
    // fixed here: a later change of the design resolution alters the scale, not the size of the
    // captured picture.
    const std::shared_ptr<SDL_Surface> surface = Surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.width), static_cast<int>(size.height), 32, SDL_PIXELFORMAT_XRGB8888));
    return std::make_unique<HeadlessView>(own(SDL_CreateSoftwareRenderer(surface.get()), surface), size);
}

} // namespace vela2d
