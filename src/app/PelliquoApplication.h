#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Application.h"

#include <memory>

/// The game, as the platform launches it, sends it to the background and brings it back.
class PelliquoApplication : public vela2d::Application {
public:
    static constexpr vela2d::Size kDesignSize{960, 540};

    ~PelliquoApplication() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

/// The library's native initialisation. The platform calls it once, and keeps the application to the end.
std::unique_ptr<vela2d::Application> createApplication();
