#pragma once

#include "CellManager/Cell.h"
#include "net/SelfProtocolData.h"

namespace quxanta {

/// Fills the panel that shows who has logged in.
class CellLoginInfo : public Cell, public vela2d::Singleton<CellLoginInfo> {
public:
    void show(const SelfProtocolData& player);
};

} // namespace quxanta
