#pragma once

#include "CellManager/Transmit.h"
#include "game/NoticeAward.h"

namespace Protocol::V10::ToolMobile {
struct ReportAction;
}

namespace quxanta {

/// A flow that asks the server something about the player's account, and logs in first if it has to.
class TransmitAccountRequest : public Transmit {
public:
    void start() override;

protected:
    virtual void request() = 0;
    void onCellSuccess(Cell* cell, int value) override;
    void onCellFail(Cell*, int) override { fail(0); }

    static Protocol::V10::ToolMobile::ReportAction makeReport(NoticeType action, std::string text = {});
};

} // namespace quxanta
