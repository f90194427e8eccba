#pragma once

namespace vela2d {

/// The game as the platform sees it: the one object that is told of the launch and of leaving and regaining the screen.
class Application {
public:
    Application() { current = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() { current = nullptr; }

    /// Null until the game has made its application.
    static Application* getInstance() { return current; }

    /// Sets `View::contextAttrs`, before there is a window.
    virtual void initGLContextAttrs() = 0;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    static inline Application* current = nullptr;
};

} // namespace vela2d
