/*
 * Takes the player from a chosen plaza into a room. reqDispatchRoom() asks for a room, and a found
 * one is stored in roomAppId and leads straight to reqJoinRoom(), which has the player log in
 * first if need be. The notice that entry is finished may lead to a request for a seat, and the
 * start notice is answered with reqPlayerConnect(). Joining, acting, connecting, leaving and
 * heartbeats carry roomAppId, while count and dispatch requests go out with 0. News of players
 * ends up in GameData.
 */
#include "net/GameMsg.h"

#include "CellManager/CellMessageBox.h"
#include "CellManager/CellUiLoading.h"
#include "channels/SDKConfig.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/GameData.h"
#include "net/CellLogin.h"
#include "net/CellUiLogin.h"
#include "net/wire/RoomMessages.h"
#include "net/wire/TableMessages.h"

using namespace quxanta;
using vela2d::log;
using wire::decode;

namespace {

constexpr std::int64_t kRoomHeartBeatMilliseconds = 10'000;
/// In a room of this kind the player takes a seat unasked, unless in the state that keeps one.
constexpr int kSelfSeatingRoom = 200;
constexpr int kStateKeepsSeat = 6;

void showEntryFailure(const std::string& reason)
{
    CellMessageBox::tell("进入失败", reason);
}

void reportPlayerInfo(const PlayerInfo& player)
{
    const PlayerFigures& figures = player.figures;
    log("reportPlayerInfo numid:{}, nickName:{} right:{} sex:{} sr:{} exp:{} win:{} lose:{} draw:{} escape:{} state:{} "
        "tableID:{} seat:{} netSpeed:{} faceID:{} VIP:{} clientType:{} OSVersion:{}",
        player.numid, player.nickName, player.right, player.sex, figures.score, figures.exp, figures.win, figures.lose,
        figures.draw, figures.escape, player.state, player.tableID, player.seat, player.netSpeed, player.faceID,
        player.vip, player.clientType, player.osVersion);
    GameData::getInstance()->addPlayerInfo(player);
}

void reportPlayerStateInfo(const PlayerStateInfo& news)
{
    log("reportPlayerStateInfo state:{} tableID:{} seat:{} numid:{}", news.state, news.tableID, news.seat, news.numid);
    GameData::getInstance()->updatePlayerInfo(news);
}

void reportPlayerNumInfo(const PlayerNumInfo& news)
{
    const PlayerFigures& figures = news.figures;
    log("reportPlayerNumInfo sr:{} exp:{} win:{} lose:{} draw:{} escape:{} numid:{}", figures.score, figures.exp,
        figures.win, figures.lose, figures.draw, figures.escape, news.numid);
    // The same figures go to two places, the player list and the player's own data, which would
    // otherwise drift apart.
    GameData::getInstance()->updatePlayerInfo(news);
    GameData::getInstance()->updateSelfData(news);
}

bool shouldTakeSeat(int roomAppId)
{
    App room;
    PlayerInfo self;
    GameData::getInstance()->getApp(roomAppId, room);
    GameData::getInstance()->getSelfPlayerInfo(self);
    // For example, kind 200 with state 3 takes a seat, while kind 200 with state 6, or another
    // kind in whatever state, does not.
    return room.kind == kSelfSeatingRoom && self.state != kStateKeepsSeat;
}

} // namespace

void GameMsg::reqPlayerCount()
{
    const GameData& data = *GameData::getInstance();
    // One request goes out for each plaza, so an empty list sends nothing.
    if (isLoggedIn() && data.roomStage == GameData::RoomStage::ChoosingPlaza)
        for (const Plaza& plaza : data.plazaList.entries)
            reqPlayerCount(RoomClient::ReqPlayerCount::kOfPlaza, plaza.id);
}

void GameMsg::reqPlayerCount(std::uint8_t kind, int plazaId)
{
    send(RoomClient::ReqPlayerCount{kind, plazaId});
}

void GameMsg::reqDispatchRoom(int plazaId)
{
    // onRoomDispatched() hides this overlay again, whatever the result.
    CellUiLoading::getInstance()->start();
    const SelfProtocolData& self = CellLogin::getInstance()->getSelfProtocolData();
    send(RoomClient::ReqDispatchRoom{gameId(), plazaId, self.values[1], self.wealth,
                                     SDKConfig::getInstance()->getChannelID()});
}

void GameMsg::reqJoinRoom()
{
    if (!isLoggedIn()) {
        // After the login this method runs again and takes the other branch. The new action
        // replaces a success action set earlier, and is set before start() so that it is in place
        // when the result comes.
        CellUiLogin::getInstance()->setLoginSuccessCallBack([this] { reqJoinRoom(); });
        CellUiLogin::getInstance()->start();
    } else if (roomAppId != 0) {
        // Only a nonzero room id gets this far, so an id of 0 shows no overlay for a request that
        // is never sent.
        CellUiLoading::getInstance()->start();
        sendReqJoinRoom();
    }
}

void GameMsg::sendReqJoinRoom()
{
    // The room is named by the app id of the packet and not by a field filled in here.
    send(RoomClient::ReqJoinRoom{}, roomAppId);
}

void GameMsg::reqPlayerAct(std::uint8_t act)
{
    send(RoomClient::ReqPlayerAct{act}, roomAppId);
}

void GameMsg::reqPlayerConnect()
{
    send(RoomClient::ReqPlayerConnect{}, roomAppId);
}

void GameMsg::reqLeaveRoom()
{
    send(RoomClient::ReqLeaveRoom{}, roomAppId);
}

void GameMsg::sendRoomHeartBeat()
{
    send(RoomClient::RoomHeartBeat{}, roomAppId);
}

void GameMsg::updateSendRoomHeartBeat()
{
    if (!isLoggedIn() || GameData::getInstance()->roomStage != GameData::RoomStage::InRoom)
        return;
    const std::int64_t now = vela2d::WallClock::milliseconds();
    // The first call in a room only starts the clock: begun at 50,000, the first heartbeat is due
    // at 60,000. The time is kept on leaving, so a return after more than ten seconds sends at
    // once.
    if (!lastRoomHeartBeat)
        lastRoomHeartBeat = now;
    if (now - *lastRoomHeartBeat >= kRoomHeartBeatMilliseconds) {
        // The next interval counts from this send and not from the moment it was due, so a late
        // frame causes no burst of heartbeats.
        lastRoomHeartBeat = now;
        sendRoomHeartBeat();
    }
}

void GameMsg::onReceiveRoomPacket(int id, std::string_view body)
{
    // Each decode gives nothing for a foreign id, so the first match wins and packets meant for
    // the other handlers fall through. A finished entry that needs no seat, or an act that did not
    // succeed, also falls through to the last branch without effect.
    if (const auto dispatched = decode<RoomClient::RespDispatchRoom>(id, body))
        onRoomDispatched(dispatched->result, dispatched->roomAppId);
    else if (const auto joined = decode<RoomClient::RespJoinRoom>(id, body))
        onRoomJoined(joined->result, joined->value);
    else if (const auto player = decode<RoomClient::PlayerInfo>(id, body))
        reportPlayerInfo(*player);
    else if (const auto state = decode<RoomClient::PlayerStateInfo>(id, body))
        reportPlayerStateInfo(*state);
    else if (const auto figures = decode<RoomClient::PlayerNumInfo>(id, body))
        reportPlayerNumInfo(*figures);
    else if (decode<RoomClient::NoticeStartGame>(id, body))
        reqPlayerConnect();
    else if (decode<RoomClient::NoticeEnterRoomFinish>(id, body) && shouldTakeSeat(roomAppId))
        reqPlayerAct(RoomClient::ReqPlayerAct::kSitDown);
    else if (const auto acted = decode<RoomClient::RespPlayerAct>(id, body); acted && acted->result == acted->kSuccess)
        log("----------success");
    else // No screen shows a room yet, so these are read and lead to nothing.
        wire::dispatch<RoomClient::NoticeClientAction, RoomClient::RespLeaveRoom, RoomClient::RespPlayerCount>(
            id, body, [](const auto&) {});
}

void GameMsg::onReceiveGamePacket(int id, std::string_view body)
{
    if (const auto news = decode<msgGameData>(id, body)) {
        PlayerGameData& record = GameData::getInstance()->playerRecord;
        // Assigned purely by position, the first value to gold and the last to baseTeamLevel. The
        // order of the names must follow the message; swapping two of them could still compile and
        // would mix up the player's levels.
        std::tie(record.gold, record.tamsuLevel, record.zhuZhuXiaLevel, record.daShengLevel, record.gunLevel,
                 record.armorLevel, record.grenadeLevel, record.rocketLevel, record.baseWeaponLevel,
                 record.baseLifeLevel, record.baseLeafLevel, record.baseTeamLevel) = std::tuple_cat(news->values);
    }
    // No screen shows a table yet, so the rest are read and lead to nothing.
    wire::dispatch<msgPlayerEnter, msgPlayerLeave, msgPlayerStart, msgPlayerTimer, msgGameStart, msgGameEnd>(
        id, body, [](const auto&) {});
}

void GameMsg::onRoomDispatched(int result, int appId)
{
    // Hidden before the result is looked at, because a found room goes on to reqJoinRoom(), which
    // shows the overlay anew for its own request.
    CellUiLoading::getInstance()->Hide();
    switch (result) {
    // The id must be stored first, since reqJoinRoom() reads it from the member.
    case RoomClient::RespDispatchRoom::Found: roomAppId = appId; return reqJoinRoom();
    case RoomClient::RespDispatchRoom::NoRoom: return showEntryFailure("没有足够的房间");
    case RoomClient::RespDispatchRoom::TooRich:
        return showEntryFailure("亲爱的玩家,您的金币已超出限制,请前往更高的场次");
    }
}

void GameMsg::onRoomJoined(int result, int value)
{
    CellUiLoading::getInstance()->Hide();
    if (result == RoomClient::RespJoinRoom::kSuccess) {
        log("进入房间成功");
        GameData::getInstance()->enteredRoom = true;
    } else if (result != RoomClient::RespJoinRoom::kOtherRoom) {
        showEntryFailure(fmt::format("获取游戏数据失败({})", result));
    } else if (value != 0) {
        // Here the value is the id of another room, kept for the room requests that follow; no new
        // join is sent from this point. A value of 0 leaves the present id alone.
        roomAppId = value;
    }
}
