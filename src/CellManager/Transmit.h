#pragma once

#include "CellManager/Cell.h"

namespace quxanta {

/// A flow: a cell whose job is to run other cells one after another. It `follow`s a cell, starts it, and tells by the
/// reporting cell's address how far it has got.
class Transmit : public Cell {
public:
    /// For good: from now on any result of a followed cell makes the flow fail.
    virtual void stop() { stopped = true; }
    virtual void onCellSuccess(Cell* /*cell*/, int /*value*/) {}
    virtual void onCellFail(Cell* /*cell*/, int /*value*/) {}

    void onCellCallBack(Cell* cell, bool ok, int value);

    /// Whether a followed cell has ever failed.
    bool hasFailed() const { return failed; }

protected:
    /// Registers for the cell's next result, and answers the cell so that it can be started.
    template <class Next>
    Next* follow(Next* cell)
    {
        cell->addCellCallBack(this, std::bind_front(&Transmit::onCellCallBack, this));
        return cell;
    }

private:
    bool stopped = false;
    bool failed = false;
};

} // namespace quxanta
