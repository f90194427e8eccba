#pragma once

#include "CellManager/CellUI.h"

/// A cell that fills the screen: the logos, the title, the lobby, a battle. Each start builds its scene anew.
class CellScene : public quxanta::CellUI {
public:
    void start() override;

    /// The scene's content; null when it cannot be built, which fails the cell and leaves the old scene running.
    virtual vela2d::NodePtr initScene() = 0;
    virtual void onRunThisSceneDone() {}

    void runThisScene();
    /// Under a key that is still pending, nothing happens.
    void scheduleOnce(std::function<void()> callback, float delay, std::string key)
    {
        timers.once(std::move(key), delay, std::move(callback));
    }
};
