#include "CellManager/CellHintScroll.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"
#include "ui/UIManager.h"
#include "ui/ZOrder.h"

#include <utility>

namespace quxanta {

using namespace vela2d;

void CellHintScroll::show(const std::string& text, float seconds, int repeat, const std::string& layoutPath,
                          bool fromLeft)
{
    for (int i = 0; i < repeat; ++i)
        waiting.push_back({text, layoutPath, seconds, fromLeft});
    if (!root || !root->isRunning()) // a change of scene cuts a crossing short
        playNext();
}

void CellHintScroll::hide()
{
    if (Node* finished = std::exchange(root, nullptr)) {
        UIManager::getInstance()->removeRoot(finished, key);
        finished->removeFromParent();
    }
    playNext();
}

void CellHintScroll::playNext()
{
    for (bool playing = false; !playing && !waiting.empty(); waiting.pop_front())
        playing = play(waiting.front());
}

bool CellHintScroll::play(const Entry& entry)
{
    UIManager& ui = *UIManager::getInstance();
    key = getScrollKey(entry.text, entry.layoutPath);
    const NodePtr loaded = ui.getSceneRoot() ? ui.loadCSB(entry.layoutPath, key) : nullptr;
    const Node* strip = ui.findNode(fullName(key, "ScrollPanel"));
    auto* label = ui.findNode<Label>(fullName(key, "ScrollText"));
    if (!loaded || !strip || !label)
        return false;
    root = loaded;
    ui.getSceneRoot()->addChild(loaded, ZOrder::kMarquee);

    label->setString(entry.text);
    const float pastLeft = strip->localBounds().x - label->localBounds().right();
    const float pastRight = strip->localBounds().right() - label->localBounds().x;
    label->setPositionX(entry.fromLeft ? pastLeft : pastRight);
    const Vec2 goal{entry.fromLeft ? pastRight : pastLeft, label->getPositionY()};
    label->runAction(act::sequence({act::moveTo(entry.seconds, goal), act::call([this] { hide(); })}));
    return true;
}

} // namespace quxanta
