#pragma once

#include "engine/actions/Action.h"

namespace vela2d {

struct Animation;

/// Plays a layout's animation, at 60 frames a second, on the layout's root or any ancestor of it. It stands still until
/// it is told to play, and stays on its node afterwards so that it can be played again. Running the same layout's
/// timeline on a node again replaces the earlier one.
class Timeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60;

    explicit Timeline(const Animation& animation) : animation(animation) {}

    /// Each shows its first frame at once.
    void play(int start, bool loop) { play(start, getDuration(), start, loop); }
    void play(int start, int end, bool loop) { play(start, end, start, loop); }
    void play(int start, int end, int current, bool loop);
    void showFrame(int still);

    /// The last frame of the whole animation.
    int getDuration() const;

    /// Called each time the end is reached. It may play this timeline anew, replace itself or remove the node.
    void setLastFrameCallback(std::function<void()> callback) { onLastFrame = std::move(callback); }

    void startWithTarget(Node* node) override;
    Leftover advance(float seconds, const Task& run) override;
    const void* identity() const override { return &animation; }

private:
    struct Binding {
        NodeRef<> node;
        const std::string* shownImage = nullptr;
    };

    void bindBelow(const Node& parent, std::size_t& unbound);
    void apply();

    const Animation& animation;
    std::vector<Binding> bindings; ///< one for each track
    std::function<void()> onLastFrame;
    float frame = 0;
    float loopStart = 0;
    float lastFrame = 0;
    bool hasFrame = false; ///< it has been told what to show
    bool looping = false;
    bool playing = false;
};

using TimelinePtr = std::shared_ptr<Timeline>;

} // namespace vela2d
