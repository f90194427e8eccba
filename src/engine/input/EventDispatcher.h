#pragma once

#include "engine/core/Singleton.h"
#include "engine/input/KeyCode.h"
#include "engine/widgets/Widget.h"

#include <deque>
#include <variant>

namespace vela2d {

/// Hears keys while its node is in the running scene. A remote control reports each key once, as a release.
struct KeyboardListener {
    NodeRef<> node;
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

/// Queues input, and hands it out at the start of a frame: keys to their listeners, touches to the widget under them.
class EventDispatcher : public Singleton<EventDispatcher> {
public:
    /// The listener hears keys for as long as the caller keeps it.
    void addKeyboardListener(const std::shared_ptr<KeyboardListener>& listener);

    void postKey(KeyCode key);
    void postTouch(TouchEventType type, Vec2 point) { queue.push_back(Touch{type, point}); }

    /// A frame takes one key or finished touch, so that whatever that posts has run before the next one arrives.
    void dispatch(const Node* scene);

private:
    struct Touch {
        TouchEventType type;
        Vec2 point;
    };

    void dispatchKey(KeyCode key);
    void dispatchTouch(const Node* scene, Touch touch);

    std::deque<std::variant<KeyCode, Touch>> queue;
    std::vector<std::weak_ptr<KeyboardListener>> listeners;
    NodeRef<Widget> touched;
};

} // namespace vela2d
