#pragma once

#include "CellManager/Cell.h"
#include "net/LinkState.h"

namespace quxanta {

/// A cell that hears of the link's ups and downs until its result is delivered.
class CellLinkWatcher : public Cell {
public:
    virtual void onRespLinkState(GslLinkState state) = 0;

protected:
    void watchLink();
    void unsubscribe() override;
};

} // namespace quxanta
