/*
 * Fetches props and sign-in tasks and records the use of a prop. A list request shows the overlay
 * and opens the receiving editions; the handle() overloads fill them, and the finish message
 * closes them and hides the overlay. The overload is picked by the type that dispatch() decodes.
 */
#include "net/GameMsg.h"

#include "CellManager/CellUiLoading.h"
#include "game/GameData.h"
#include "net/wire/PropMessages.h"

using namespace quxanta;
using namespace ToolMobile;

namespace {

void hideOverlay()
{
    CellUiLoading::getInstance()->Hide();
}

void handle(const RespBasicProp& answer, GameData& data)
{
    // The catalogue comes one prop to a message and is therefore appended, while the owned and
    // used props come as whole lists that replace what was received.
    data.basicProps.receiving.push_back(answer.prop);
}

void handle(const RespPacketProps& answer, GameData& data)
{
    data.packetProps.receiving = answer.props;
}

void handle(const RespUsingProps& answer, GameData& data)
{
    data.usingProps.receiving = answer.props;
}

void handle(const RespPropListFinishGame& end, GameData& data)
{
    // With a nonzero result no edition is finished and no new version is taken over, but the
    // overlay is still hidden.
    if (end.result == 0) {
        data.basicProps.finishReceiving(end.catalogueVersion);
        data.packetProps.finishReceiving(end.ownedVersion);
        data.usingProps.finishReceiving(end.inUseVersion);
    }
    hideOverlay();
}

void handle(const RespUsePropGame& answer, GameData& data)
{
    hideOverlay();
    // The owned count drops by one only on the server's confirmation; reqUseProp() itself changes
    // nothing locally.
    if (answer.result == 0)
        data.delPacketPropData(answer.propId, 1);
}

void handle(const RespSignInTask& answer, GameData& data)
{
    data.signInTasks.receiving.push_back(answer.task);
}

void handle(const RespSignInTaskListFinish& end, GameData& data)
{
    hideOverlay();
    if (end.result == 0)
        data.signInTasks.finishReceiving(end.version);
}

void handle(const RespKeepSignInCnt& answer, GameData& data)
{
    data.keepSignInCount = answer.count;
    hideOverlay();
}

} // namespace

void GameMsg::reqPropList()
{
    if (!isLoggedIn())
        return;
    CellUiLoading::getInstance()->start();
    GameData& data = *GameData::getInstance();
    data.basicProps.beginReceiving();
    data.packetProps.beginReceiving();
    data.usingProps.beginReceiving();
    // The three versions go in the order catalogue, owned, in use, the same order in which the
    // finish message's versions are applied.
    send(ReqPropList{data.basicProps.version, data.packetProps.version, data.usingProps.version, gameId()});
}

void GameMsg::reqUseProp(int propId)
{
    if (isLoggedIn())
        send(ReqUseProp{propId, gameId()});
}

void GameMsg::reqSignInTaskList()
{
    if (!isLoggedIn())
        return;
    CellUiLoading::getInstance()->start();
    CachedList<SignInTask>& tasks = GameData::getInstance()->signInTasks;
    // Opened before the request leaves, so that tasks are appended to a fresh edition.
    tasks.beginReceiving();
    send(ReqSignInTaskList{gameId(), tasks.version});
}

void GameMsg::reqGetKeepSignInCnt()
{
    if (!isLoggedIn())
        return;
    CellUiLoading::getInstance()->start();
    send(ReqKeepSignInCnt{gameId()});
}

void GameMsg::onReceivePropPacket(int id, std::string_view body)
{
    GameData& data = *GameData::getInstance();
    if (dispatch<RespBasicProp, RespPacketProps, RespUsingProps, RespPropListFinishGame, RespUsePropGame,
                 RespSignInTask, RespSignInTaskListFinish, RespKeepSignInCnt>(
            id, body, [&](const auto& answer) { handle(answer, data); }))
        return;
    // Reached when no message was handled. If the id is one of these, its body was unreadable, and
    // the list it belongs to is flagged; other ids pass without effect.
    switch (id) {
    case RespBasicProp::kId: return data.basicProps.markIncomplete();
    case RespPacketProps::kId: return data.packetProps.markIncomplete();
    case RespUsingProps::kId: return data.usingProps.markIncomplete();
    case RespSignInTask::kId: return data.signInTasks.markIncomplete();
    }
}
