/*
 * Turns the host's calls into frames: `step` dispatches input to the scene and then advances the
 * scheduler by one fixed interval, while `draw` and `capture` both paint through `drawOn`.
 */
#include "engine/scene/Director.h"

#include "engine/core/Scheduler.h"
#include "engine/graphics/TextBlock.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventDispatcher.h"

#include <malloc.h>

#include <utility>

namespace vela2d {

void Director::replaceScene(std::shared_ptr<Scene> next)
{
    // The scheduler's hold lets the old scene outlive a callback of its own that asked for the
    // change. Replacing a scene by itself stops it, ends its tasks and starts it again.
    if (const auto old = std::exchange(scene, next)) {
        Scheduler::getInstance()->keepUntilFrameEnd(old);
        old->setRunning(false);
        old->cleanUpTree();
        sceneChanged = true;
    }
    if (next)
        next->setRunning(true);
}

void Director::step()
{
    if (!animating)
        return;
    Scheduler& scheduler = *Scheduler::getInstance();
    scheduler.beginFrame();
    EventDispatcher::getInstance()->dispatch(scene.get());
    scheduler.advance(interval);
    scheduler.endFrame();
    // This waits for `endFrame`, because until then the old scene is kept alive and its textures
    // still count as used.
    if (std::exchange(sceneChanged, false)) {
        TextureCache::getInstance()->removeUnusedTextures();
        // Otherwise the heap would keep the size of the largest screen so far, long after it has gone.
        malloc_trim(0);
    }
    ++frames;
}

void Director::draw()
{
    if (view && animating)
        view->present([this](Canvas& canvas) { drawOn(canvas); });
}

void Director::drawOn(Canvas& canvas) const
{
    if (scene)
        scene->visit(canvas, {});
    if (displayStats) {
        TextBlock stats;
        stats.setStyle({.outline = 2});
        stats.setText(std::to_string(frames));
        stats.draw(canvas, {}, {0, 0, stats.size().width, stats.size().height});
    }
}

Bitmap Director::capture()
{
    return view ? view->capture([this](Canvas& canvas) { drawOn(canvas); }) : Bitmap{};
}

} // namespace vela2d
