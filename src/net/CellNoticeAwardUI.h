#pragma once

#include "CellManager/Cell.h"

namespace quxanta {

/// Starts the notice listener, and congratulates the player if the first notice that follows tells of a purchase.
class CellNoticeAwardUI : public Cell, public vela2d::Singleton<CellNoticeAwardUI> {
public:
    void start() override;

private:
    void OnReqNoticeAwardCallBack(bool ok);
};

} // namespace quxanta
