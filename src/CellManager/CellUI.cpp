/*
 * Subscribes a screen to the clicks and touches that UIManager hands out, and turns each event
 * into a call that carries only the sender's name. Events without a sender are dropped, as there
 * is no name to pass on.
 */
#include "CellManager/CellUI.h"

#include "ui/UIManager.h"

namespace quxanta {

using vela2d::TouchEventType;

void CellUI::start()
{
    post([this] {
        UIManager::getInstance()->addClickEventCallBack(this, std::bind_front(&CellUI::onButtonClickEvent, this));
        UIManager::getInstance()->addTouchEventCallBack(this, std::bind_front(&CellUI::onTouchEvent, this));
    });
}

void CellUI::onTouchEvent(vela2d::Node* sender, TouchEventType type)
{
    if (!sender)
        return;
    switch (type) {
    case TouchEventType::Began: return onTouchBegan(sender->getName());
    case TouchEventType::Moved: return onTouchMoved(sender->getName());
    case TouchEventType::Ended: return onTouchEnded(sender->getName());
    case TouchEventType::Canceled: return onTouchCanceled(sender->getName());
    }
}

void CellUI::onButtonClickEvent(vela2d::Node* sender)
{
    if (sender)
        onButtonClick(sender->getName());
}

// The cell's own address is the key for both subscriptions. The destructor calls this too, so it
// also runs for cells that were never started.
void CellUI::unsubscribe()
{
    UIManager::getInstance()->removeClickEventCallBack(this);
    UIManager::getInstance()->removeTouchEventCallBack(this);
}

} // namespace quxanta
