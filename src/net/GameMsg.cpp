/*
 * Refreshes the cached lists and the application configuration. reqList() opens a receiving
 * edition for each and sends the versions held; answers then fill the editions piece by piece, and
 * the finish message closes them with the server's current versions. Each packet from the link is
 * offered to four handlers in turn, which act on the ids that they know.
 */
#include "net/GameMsg.h"

#include "CellManager/CellQXConfig.h"
#include "CellManager/CellUiLoading.h"
#include "channels/SDKConfig.h"
#include "game/GameData.h"
#include "net/CellLogin.h"
#include "net/loopback/ConsoleManager.h"
#include "net/wire/ListMessages.h"

using namespace quxanta;
using namespace ToolMobile;

namespace {

/// Adds an answer's entries to the edition that is arriving.
template <class Answer, class Record>
void collect(const std::optional<Answer>& answer, std::vector<Record> Answer::*entries, CachedList<Record>& list)
{
    // An unreadable answer flags the edition, since its entries would otherwise be missing without
    // a trace.
    if (answer)
        std::ranges::copy((*answer).*entries, std::back_inserter(list.receiving));
    else
        list.markIncomplete();
}

void finishRefresh(const RespListFinishGame& current, GameData& data)
{
    data.gslList.finishReceiving(current.gslVersion);
    data.plazaList.finishReceiving(current.plazaVersion);
    data.appList.finishReceiving(current.appListVersion);
    data.finishReceivingAppConfig(current.configVersion);
    // Parsing comes last, after the configuration's edition has been finished above.
    data.parseAppConfigUpdate();
}

} // namespace

bool GameMsg::init()
{
    ProtocolLogic::getInstance()->addProtocolDelegate(
        this, [this](int id, std::string_view body) { onReceivePacket(id, body); });
    return true;
}

void GameMsg::onReceivePacket(int id, std::string_view body)
{
    onReceiveListPacket(id, body);
    onReceiveRoomPacket(id, body);
    onReceiveGamePacket(id, body);
    onReceivePropPacket(id, body);
}

void GameMsg::reqList()
{
    // Checked before the overlay goes up, as without a login no request leaves whose answer could
    // lead to its removal.
    if (!isLoggedIn())
        return;
    CellUiLoading::getInstance()->start();
    GameData& data = *GameData::getInstance();
    // The editions are opened before the request is sent, so that no answer can arrive ahead of
    // them.
    data.gslList.beginReceiving();
    data.plazaList.beginReceiving();
    data.appList.beginReceiving();
    data.beginReceivingAppConfig();
    reqList({.gameId = gameId(),
             .channelId = SDKConfig::getInstance()->getChannelID(),
             .gslVersion = data.gslList.version,
             .plazaVersion = data.plazaList.version,
             .appListVersion = data.appList.version,
             .osVersion = GetOsVersion(),
             .appVersion = GameData::makeAppVersion(),
             .configVersion = data.appInfoVersion});
}

void GameMsg::reqList(const ReqListParam& held)
{
    send(held);
}

void GameMsg::onReceiveListPacket(int id, std::string_view body)
{
    GameData& data = *GameData::getInstance();
    // The id is already matched in each case, so an empty decode means an unreadable body and not
    // some other message.
    switch (id) {
    case RespGSLList::kId: return collect(decode<RespGSLList>(id, body), &RespGSLList::servers, data.gslList);
    case RespPlazaList::kId: return collect(decode<RespPlazaList>(id, body), &RespPlazaList::plazas, data.plazaList);
    case RespAppList::kId: return collect(decode<RespAppList>(id, body), &RespAppList::apps, data.appList);
    case RespAppConfig::kId: {
        const auto answer = decode<RespAppConfig>(id, body);
        return answer ? data.receiveAppConfigPiece(answer->piece) : data.markAppConfigIncomplete();
    }
    case RespAppConfigFinish::kId:
        return decode<RespAppConfigFinish>(id, body) ? data.endAppConfigPieces() : data.markAppConfigIncomplete();
    }
    // Any other id decodes to nothing and ends here. The callback runs after the lists are
    // finished, so it sees the refreshed data.
    if (const auto current = decode<RespListFinishGame>(id, body)) {
        finishRefresh(*current, data);
        if (onListsRefreshed)
            onListsRefreshed();
    }
}

void GameMsg::sendPacket(int id, std::string_view body, int appId)
{
    // Set on every send, so that the default 0 of a list request replaces the id that a room
    // request has set.
    ProtocolLogic::getInstance()->setAppID(appId);
    if (useLoopback)
        ConsoleManager::getInstance()->recvPacket(id, body);
    else
        ProtocolLogic::getInstance()->sendPacket(id, body);
}

bool GameMsg::isLoggedIn()
{
    return CellLogin::getInstance()->isLoggedIn();
}

int GameMsg::gameId()
{
    return CellQXConfig::getInstance()->getGameID();
}
