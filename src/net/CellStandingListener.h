#pragma once

#include "net/CellProtocol.h"

namespace quxanta {

/// A protocol cell that, once started, listens for the rest of the run, and delivers each result on the spot.
class CellStandingListener : public CellProtocol {
public:
    void success(int value) override { transmitSuccess(value); }
    void fail(int value) override { transmitFail(value); }
};

} // namespace quxanta
