#pragma once

#include "CellManager/Cell.h"

namespace quxanta {

/// Succeeds after a delay. A start during a wait neither adds a second one nor moves the first.
class CellWait : public Cell, public vela2d::Singleton<CellWait> {
public:
    void start() override { start(0); }

    virtual void start(float seconds)
    {
        timers.once("CellWait", seconds, [this] { success(0); });
    }
};

} // namespace quxanta
