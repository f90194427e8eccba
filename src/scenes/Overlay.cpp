/*
 * Keeps one layout over the current scene: open loads it and adds it to the scene root, onReturn
 * binds the ways out, and close unloads it.
 */
#include "scenes/Overlay.h"

#include "tv/TvControl.h"
#include "ui/UIManager.h"

namespace quxanta {

bool Overlay::open(const std::string& layoutPath, int z)
{
    UIManager& ui = *UIManager::getInstance();
    // root() ignores a layout whose scene has gone, so that one does not block opening.
    if (root() || !ui.getSceneRoot())
        return false;
    const vela2d::NodePtr layout = ui.loadCSB(layoutPath);
    ui.getSceneRoot()->addChild(layout, z);
    node = layout;
    return layout != nullptr;
}

void Overlay::close()
{
    UIManager::getInstance()->unloadCSB(node);
    node = nullptr;
}

void Overlay::onReturn(const std::function<void()>& leave) const
{
    Tv::TvControl::getInstance()->on(root(), Tv::NodeCallBack_Back, leave);
    Tv::TvControl::getInstance()->on(find("Button_Return"), Tv::NodeCallBack_Enter, leave);
}

} // namespace quxanta
