#include "store/CellIntegralWallUI.h"

#include "CellManager/CellHintLoading.h"
#include "CellManager/CellQXConfig.h"
#include "CellManager/Deployment.h"
#include "net/CellLogin.h"
#include "net/TransmitLogin.h"
#include "platform/SysFunc.h"
#include "store/CellIntegralWall.h"

#include <fmt/core.h>

namespace quxanta {

void CellIntegralWallUI::start()
{
    if (CellLogin::getInstance()->isLoggedIn()) {
        reqWebUrl();
    } else {
        TransmitLogin::getInstance()->addCellCallBack(this, std::bind_front(&CellIntegralWallUI::onWallCallBack, this));
        TransmitLogin::getInstance()->start("", Deployment::get("LOGIN_FLOW_PASSWORD"));
    }
    CellUI::start();
}

void CellIntegralWallUI::exit()
{
    CellIntegralWall::getInstance()->exit();
}

void CellIntegralWallUI::onWallCallBack(Cell* cell, bool ok, int /*value*/)
{
    if (cell != TransmitLogin::getInstance())
        return;
    CellHintLoading::getInstance()->hide();
    if (ok)
        reqWebUrl();
}

void CellIntegralWallUI::reqWebUrl()
{
    CellIntegralWall::getInstance()->start(
        fmt::format("{}?oldgameid={}&numid={}&devtype={}&devid={}&packname={}", Deployment::get("OFFER_WALL_URL"),
                    CellQXConfig::getInstance()->getGameID(), CellLogin::getInstance()->getSelfProtocolData().numid,
                    TransmitLogin::getDevidType(), TransmitLogin::getDevid(), SysFunc::GetAppName()));
}

} // namespace quxanta
