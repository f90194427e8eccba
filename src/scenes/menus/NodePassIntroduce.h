#pragma once

#include "game/PassIntroduce.h"
#include "tv/Popup.h"

/// The briefing of the current pass: its stars, task and award, and the body parts that the enemy brings. From here the
/// player starts the battle, or upgrades first.
class NodePassIntroduce : public Tv::Popup {
public:
    static std::shared_ptr<NodePassIntroduce> create() { return make<NodePassIntroduce>(); }
    /// Leaves the lobby, with all its menus, for the current pass.
    static void startBattle();

    bool init() override;

private:
    void setNode();
    void setStar();
    void setTaskAndCondition();
    void setAwards();
    void setEnemyBodys();
    void addEnemyBody(int code, int place, bool isElite);

    void setBtnCallback();
    void keyBackClicked() { close(); }
    void passIntroduce_btnBackCallback() { close(); }
    void passIntroduce_btnUpCallback();
    void passIntroduce_btnStartCallback();

    int stars = 0;
    PassIntroduce briefing;
};
