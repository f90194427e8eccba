#pragma once

#include "battle/bases/JiDi.h"

/// The player's base. Its bar is part of the interface, in a defence its life decides the stars, and its fall loses
/// the battle.
class JiDiPlayer : public JiDi {
public:
    explicit JiDiPlayer(CellSceneGame& scene);

private:
    void setHpLoadingBar() override;
    void onFallen() override;
};
