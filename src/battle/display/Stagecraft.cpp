/*
 * Small helpers through which the battle loads layouts, plays sounds and runs animations. playOnce
 * is the core: showOnce and playAndRemove wrap their own clean-up and the caller's `then` into the
 * callback they give it. Layouts are captured as raw pointers, so they must live until the
 * callback has run or their actions are stopped.
 */
#include "battle/display/Stagecraft.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutLoader.h"
#include "ui/UIManager.h"

using namespace vela2d;

NodePtr loadLayout(const std::string& path, Vec2 position)
{
    NodePtr layout = quxanta::UIManager::getInstance()->loadCSB(path, "");
    if (!layout)
        layout = std::make_shared<Node>();
    layout->setPosition(position);
    return layout;
}

void addSearchPath(const std::string& folder)
{
    FileUtils::getInstance()->addSearchPath(folder);
}

void playSound(const std::string& file)
{
    AudioEngine::getInstance()->playEffect(file);
}

void playMusic(const std::string& file, bool loop)
{
    AudioEngine::getInstance()->playBackgroundMusic(file, loop);
}

void playOnce(Node* layout, std::function<void()> then)
{
    const TimelinePtr timeline = playTimeline(layout, false);
    // `then` runs before playOnce returns in this case, so callers must have their state ready
    // beforehand.
    if (!timeline)
        return then ? then() : void();
    // Left alone, a timeline that has ended would still be ticked in every frame.
    timeline->setLastFrameCallback([layout, ended = std::weak_ptr(timeline), then = std::move(then)] {
        // The weak pointer avoids a cycle, since the timeline owns this callback. The action is
        // stopped before `then`, which may remove the layout or start another run.
        layout->stopAction(ended.lock());
        if (then)
            then();
    });
}

void loopNested(Node* root)
{
    if (root)
        quxanta::UIFunc::playAllChildrenAnimation(root, true);
}

void playNestedOnce(Node* root)
{
    if (root)
        quxanta::UIFunc::playAllChildrenAnimation(root, false);
}

void setLooping(Node* layout, bool on)
{
    if (!layout)
        return;
    layout->setVisible(on);
    if (on)
        playTimeline(layout, true);
    else
        layout->stopAllActions();
}

void showOnce(Node* layout, std::function<void()> then)
{
    if (layout)
        layout->setVisible(true);
    playOnce(layout, [layout, then = std::move(then)] {
        // The layout can be null here, because playOnce calls back even without one.
        if (layout)
            layout->setVisible(false);
        if (then)
            then();
    });
}

void playAndRemove(Node* layout, std::function<void()> then)
{
    // Nested timelines loop for as long as the layout's own run lasts; its end removes them all.
    loopNested(layout);
    playOnce(layout, [layout, then = std::move(then)] {
        // The layout may be destroyed here, so `then` must not touch it.
        if (layout)
            layout->removeFromParent();
        if (then)
            then();
    });
}

void stopTree(Node& root)
{
    root.stopAllActions();
    root.timers().cancelAll();
    for (const NodePtr& child : root.getChildren())
        stopTree(*child);
}

void flash(Node& node)
{
    // Tints multiply, so pure red would leave anything green or blue nearly black for as long as it is under fire.
    constexpr Color kHitTint{255, 160, 160};
    constexpr float kFlashSeconds = 0.1f;
    node.setColor(kHitTint);
    // Goes back to white, not to the colour the node had before.
    node.timers().once("flash", kFlashSeconds, [&node] { node.setColor(kWhite); });
}
