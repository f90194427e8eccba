#pragma once

#include "CellManager/Cell.h"

namespace quxanta {

/// A cell that loads something kept on the device, as soon as it is created.
class CellLocalData : public Cell {
public:
    bool init() override
    {
        start();
        return true;
    }

    void start() override { loadData() ? success(0) : fail(0); }

    virtual bool loadData() = 0;
};

} // namespace quxanta
