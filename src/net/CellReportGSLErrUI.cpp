/*
 * Registers with the standing listener and turns a reported error type into a message box for the
 * player. A failed result and types up to 1 stay silent.
 */
#include "net/CellReportGSLErrUI.h"

#include "CellManager/CellMessageBox.h"
#include "net/CellReportGSLErrListener.h"

#include <fmt/format.h>

namespace quxanta {
namespace {

constexpr int kLastHarmlessError = 1;
constexpr int kLoggedInElsewhere = 4;

} // namespace

void CellReportGSLErrUI::start()
{
    auto* listener = CellReportGSLErrListener::getInstance();
    listener->addCellCallBack(this, [this](Cell*, bool ok, int value) { OnReqReportGSLErrCallBack(ok, value); });
    listener->start();
}

void CellReportGSLErrUI::OnReqReportGSLErrCallBack(bool ok, int value)
{
    // The type comes from the listener, which stored it before it called back; the callback's
    // value does not carry it.
    const int type = CellReportGSLErrListener::getInstance()->getReportGSLErr();
    if (!ok || type <= kLastHarmlessError)
        return;
    CellMessageBox::tell("系统提示",
                         type == kLoggedInElsewhere
                             ? "您的账号已在其它设备登录，您已被迫下线，若有安全问题请及时处理！"
                             : fmt::format("为了您更好的体验，小二正在努力维护服务器中，客官请稍后再来。({})", value));
}

} // namespace quxanta
