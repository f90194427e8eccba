#pragma once

#include "CellManager/Transmit.h"
#include "net/RelinkBox.h"

namespace quxanta {

/// Makes sure that the link to the configured game server is up, and tells the player when it cannot be.
class TransmitLinkGSL : public Transmit, public RelinkBox, public vela2d::Singleton<TransmitLinkGSL> {
public:
    void start() override;

private:
    void onCellSuccess(Cell* cell, int value) override;
    void onCellFail(Cell* cell, int value) override;
};

} // namespace quxanta
