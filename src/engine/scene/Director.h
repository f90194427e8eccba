#pragma once

#include "engine/core/Singleton.h"
#include "engine/graphics/View.h"
#include "engine/scene/Scene.h"

namespace vela2d {

/// Holds the running scene and makes frames of it. The host decides when: it calls `step` once for each frame interval
/// that has passed, and then `draw`.
class Director : public Singleton<Director> {
public:
    void setView(std::unique_ptr<View> newView) { view = std::move(newView); }
    View* getView() const { return view.get(); }
    Size getVisibleSize() const { return view ? view->getDesignResolutionSize() : Size{}; }
    Vec2 getVisibleCenter() const { return {getVisibleSize().width / 2, getVisibleSize().height / 2}; }

    void setAnimationInterval(float seconds) { interval = seconds; }
    float getAnimationInterval() const { return interval; }
    /// Shows the number of the frame in a corner.
    void setDisplayStats(bool display) { displayStats = display; }

    Scene* getRunningScene() const { return scene.get(); }
    void runWithScene(std::shared_ptr<Scene> first) { replaceScene(std::move(first)); }
    /// At once. The old scene's actions and timers end, and its nodes live to the end of the frame.
    void replaceScene(std::shared_ptr<Scene> next);

    /// While stopped, no game time passes and nothing is drawn.
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    /// Asks the host to quit.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    /// One frame interval of game time.
    void step();
    long getTotalFrames() const { return frames; }

    void draw();
    void drawOn(Canvas& canvas) const;
    Bitmap capture();
    bool saveScreenshot(const std::string& path) { return savePng(capture(), path); }

private:
    std::unique_ptr<View> view;
    std::shared_ptr<Scene> scene;
    float interval = 1.f / 60;
    long frames = 0;
    bool sceneChanged = false;
    bool displayStats = false;
    bool animating = true;
    bool ended = false;
};

} // namespace vela2d
