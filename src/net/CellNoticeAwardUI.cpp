#include "net/CellNoticeAwardUI.h"

#include "CellManager/CellMessageBox.h"
#include "net/CellNoticeAwardListener.h"

namespace quxanta {

void CellNoticeAwardUI::start()
{
    auto* listener = CellNoticeAwardListener::getInstance();
    listener->addCellCallBack(this, [this](Cell*, bool ok, int) { OnReqNoticeAwardCallBack(ok); });
    listener->start();
}

void CellNoticeAwardUI::OnReqNoticeAwardCallBack(bool ok)
{
    if (ok && CellNoticeAwardListener::getInstance()->getNoticeAward().type == NOTICE_AWARD_BUY_SUCCESS)
        CellMessageBox::tell("系统提示", "购买成功，获得XXX道具");
}

} // namespace quxanta
