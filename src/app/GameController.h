#pragma once

#include "CellManager/Transmit.h"

/// The start-up sequencer: it makes the long-lived singletons in their order, shows the launch logos one after another,
/// and hands over to the intro.
class GameController : public quxanta::Transmit, public vela2d::Singleton<GameController> {
public:
    void start() override;
    /// The first logo has had its time.
    void onCellSuccess(quxanta::Cell* cell, int value) override;

private:
    /// Moves on to the next logo, or to the intro after the last.
    void onMyCellCallBack();
};
