/*
 * Makes the request at once when logged in, and otherwise follows a device login first.
 */
#include "net/TransmitAccountRequest.h"

#include "CellManager/CellQXConfig.h"
#include "net/CellLogin.h"
#include "net/TransmitLogin.h"
#include "net/wire/AccountMessages.h"

namespace quxanta {

void TransmitAccountRequest::start()
{
    if (CellLogin::getInstance()->isLoggedIn())
        request();
    else
        follow(TransmitLogin::getInstance())->startAsDevice();
}

void TransmitAccountRequest::onCellSuccess(Cell* cell, int)
{
    // Both steps report here: a finished login leads on to the request, while success of another
    // followed cell ends the flow.
    cell == TransmitLogin::getInstance() ? request() : success(0);
}

ToolMobile::ReportAction TransmitAccountRequest::makeReport(NoticeType action, std::string text)
{
    const CellQXConfig* config = CellQXConfig::getInstance();
    return {
        .gameId = config->getGameID(), .action = action, .argument = config->getPayMethodID(), .text = std::move(text)};
}

} // namespace quxanta
