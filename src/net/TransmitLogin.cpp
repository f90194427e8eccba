/*
 * Logs in by following two flows in turn: start drops the present link and has TransmitLinkGSL
 * make a new one, then onLinked hands the stored connectData to CellLogin. The callbacks tell the
 * two apart by comparing the cell with CellLogin. Player and password are written to the local
 * data only once the login has succeeded.
 */
#include "net/TransmitLogin.h"

#include "CellManager/CellQXConfig.h"
#include "CellManager/CellQXLocalData.h"
#include "CellManager/Deployment.h"
#include "channels/CDataCollect.h"
#include "channels/SDKConfig.h"
#include "game/GameData.h"
#include "net/CellLogin.h"
#include "net/CellNoticeAwardUI.h"
#include "net/TransmitData.h"
#include "net/TransmitLinkGSL.h"
#include "platform/SysFunc.h"

namespace quxanta {
namespace {

constexpr std::size_t kMaxDeviceIdLength = 64;

} // namespace

TransmitLogin::TransmitLogin() : connectData{.password = Deployment::get("LOGIN_FLOW_PASSWORD")} {}

void TransmitLogin::start(const std::string& user, const std::string& password, PlayerConnectData::LOGINTYPE)
{
    CDataCollect::sharedData()->SendLoginTimeBegin();
    start({.account = user,
           .gameId = CellQXConfig::getInstance()->getGameID(),
           .password = password,
           .deviceId = getDevid(),
           .osVersion = GetOsVersion(),
           .channelId = SDKConfig::getInstance()->getChannelID(),
           .deviceIdType = getDevidType()});
}

void TransmitLogin::start(const PlayerConnectData& data)
{
    connectData = data;
    // TransmitLinkGSL succeeds at once on a link that is up, so the old one has to be ended first.
    ProtocolLogic::getInstance()->cancelLinkGSL();
    follow(TransmitLinkGSL::getInstance())->start();
}

std::string TransmitLogin::getDevid()
{
    // The joined text is cut at 64 characters: 36 and 32 make 68, and the last 4 are dropped.
    return (SysFunc::GetUniqueIdentifier() + SysFunc::MacAddress()).substr(0, kMaxDeviceIdLength);
}

void TransmitLogin::onCellSuccess(Cell* cell, int)
{
    cell == CellLogin::getInstance() ? onLoggedIn() : onLinked();
}

void TransmitLogin::onCellFail(Cell* cell, int)
{
    if (cell == CellLogin::getInstance())
        errorText = CellLogin::getInstance()->getErrorMsg();
    fail(0);
}

void TransmitLogin::onLinked()
{
    // Saves sent over the old link get no answer, so their count is cleared before the login can
    // send a waiting record.
    TransmitData::getInstance()->onNewLink();
    CellNoticeAwardUI::getInstance()->start();
    follow(CellLogin::getInstance())->start(connectData);
}

void TransmitLogin::onLoggedIn()
{
    const SelfProtocolData& self = CellLogin::getInstance()->getSelfProtocolData();
    CellQXLocalData::getInstance()->setUserID(self.userId);
    CellQXLocalData::getInstance()->setPassword(connectData.password);
    GameData::getInstance()->numid = self.numid;
    // Sends a record that waited for the login, before success lets a following flow make its own
    // request.
    TransmitData::getInstance()->onLoggedIn(self.numid);
    success(0);
}

} // namespace quxanta
