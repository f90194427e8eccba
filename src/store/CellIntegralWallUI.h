#pragma once

#include "CellManager/CellUI.h"

namespace quxanta {

/// The way into the offer wall: it has the player log in if need be, and opens the wall's page for that player.
class CellIntegralWallUI : public CellUI, public vela2d::Singleton<CellIntegralWallUI> {
public:
    void start() override;
    virtual void exit();
    virtual void onWallCallBack(Cell* cell, bool ok, int value);
    virtual void reqWebUrl();
};

} // namespace quxanta
