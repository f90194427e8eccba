// What the focus controller does with a key.

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "tv/Sounds.h"
#include "tv/TvControl.h"

namespace Tv {

using namespace vela2d;

// CheckAllNodes calls this on every new scene, and the member then holds the new listener in place
// of the former one.
void TvControl::RegisterControl()
{
    log("RegisterControl");
    listener = std::make_shared<KeyboardListener>(KeyboardListener{this, [this](KeyCode key) { onKeyPressed(key); },
                                                                   [this](KeyCode key) { onKeyReleased(key); }});
    EventDispatcher::getInstance()->addKeyboardListener(listener);
}

void TvControl::onKeyPressed(KeyCode key)
{
    // A copy, so that the callback may call ClearCustomNode while it runs. Without a custom node,
    // or with an empty press callback, the key takes the usual way below.
    if (const KeyCallback captor = customNode ? customPress : nullptr)
        return captor(key);

    switch (key) {
    case KeyCode::Back: return OnKeyBack();
    case KeyCode::Menu:
    case KeyCode::Space: return OnKeyMenu();
    case KeyCode::LeftArrow:
    case KeyCode::DpadLeft: return pressArrow(NodeCallBack_Left, Direction::Left);
    case KeyCode::RightArrow:
    case KeyCode::DpadRight: return pressArrow(NodeCallBack_Right, Direction::Right);
    case KeyCode::UpArrow:
    case KeyCode::DpadUp: return pressArrow(NodeCallBack_Up, Direction::Up);
    case KeyCode::DownArrow:
    case KeyCode::DpadDown: return pressArrow(NodeCallBack_Down, Direction::Down);
    case KeyCode::KeypadEnter:
    case KeyCode::DpadCenter:
    // The sound comes before the search for a callback, and is heard even if no node has one.
    case KeyCode::Enter: AudioEngine::getInstance()->playEffect(kEnterSound); return OnKeyEnter();
    case KeyCode::None: return;
    }
}

void TvControl::onKeyReleased(KeyCode key)
{
    onKeyPressed(key); // a remote control reports only releases
    // The custom node is read again here, since the press above may have set or cleared it: a
    // press that clears it gets no release.
    if (const KeyCallback captor = customNode ? customRelease : nullptr)
        captor(key);
}

void TvControl::setCustomNode(Node* node, KeyCallback press, KeyCallback release)
{
    customNode = node;
    customPress = std::move(press);
    customRelease = std::move(release);
}

void TvControl::offerUpwards(_NodeCallBackType type)
{
    Node* node = focus;
    // The first node with a callback of this type ends the climb, even if that callback does
    // nothing. After a callback has run, `node` is not used again, so the callback may remove it.
    while (node && !ProcessNodeCallBack(node, type))
        node = node->getParent();
}

void TvControl::pressArrow(_NodeCallBackType type, Direction direction)
{
    // Arrows ask the focused node alone, not its ancestors. A callback there replaces both the
    // sound and the move.
    if (!focus || ProcessNodeCallBack(focus, type))
        return;
    AudioEngine::getInstance()->playEffect(kMoveSound);
    moveFocus(direction);
}

void TvControl::moveFocus(Direction direction)
{
    if (!focus)
        return;
    // The two lists run in step: the index that the search answers for `spots` picks the control
    // in `others`.
    std::vector<Node*> others;
    std::vector<Spot> spots;
    for (Node* control : controls)
        if (control != focus && isFocusable(control)) {
            others.push_back(control);
            // World positions, because the controls may hang under different parents and have to
            // be compared in one space.
            spots.push_back({control->worldPosition(), control->getTag()});
        }
    // When nothing lies in that direction, the focus stays where it is.
    if (const auto found = searchDirection({focus->worldPosition(), focus->getTag()}, direction, spots))
        MoveFocusTo(others[*found]);
}

} // namespace Tv
