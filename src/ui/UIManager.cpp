/*
 * Funnels the events of named widgets into the manager's listener tables and gives the layout
 * loader two more readers. The manager must be constructed before a layout that needs those
 * readers is loaded, and a widget's layout must be loaded before its events are registered.
 */
#include "ui/UIManager.h"

#include "engine/layout/LayoutLoader.h"
#include "ui/PlayCard.h"
#include "ui/PropagateReader.h"

namespace quxanta {

UIManager::UIManager()
{
    vela2d::LayoutLoader::getInstance()->registerReader("PlayCardReader", PlayCardReader::getInstance);
    vela2d::LayoutLoader::getInstance()->registerReader("PropagateReader", PropagateReader::getInstance);
}

void UIManager::registerTouchEvent(const std::string& name)
{
    addTouchEventListener(name, std::bind_front(&UIManager::onTouch, this));
}

void UIManager::registerCCSEvent(const std::string& name)
{
    addCCSEventListener(name, std::bind_front(&UIManager::onEvent, this));
}

vela2d::Widget::ClickListener UIManager::clickHub()
{
    return std::bind_front(&UIManager::onClick, this);
}

} // namespace quxanta
