/*
 * Passes a followed cell's result to the flow's success or failure handler, unless the flow has
 * been stopped.
 */
#include "CellManager/Transmit.h"

namespace quxanta {

void Transmit::onCellCallBack(Cell* cell, bool ok, int value)
{
    if (stopped)
        return fail(0);
    if (ok)
        return onCellSuccess(cell, value);
    // Set before the handler runs, so hasFailed already holds inside onCellFail.
    failed = true;
    onCellFail(cell, value);
}

} // namespace quxanta
