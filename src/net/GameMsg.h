#pragma once

#include "CellManager/Transmit.h"
#include "net/wire/Message.h"

#include <functional>
#include <optional>

namespace Protocol::V10::ToolMobile {
struct ReqListParam;
}

/// The game's conversation with the server after the login: it refreshes the cached lists and the application
/// configuration, and speaks the messages of rooms, props and the daily sign-in. What it learns goes into the data
/// store.
class GameMsg : public quxanta::Transmit, public vela2d::Singleton<GameMsg> {
public:
    /// Listens to the link from now on.
    bool init() override;
    void onReceivePacket(int id, std::string_view body);

    /// Runs the self-update check; set by the application's wiring.
    std::function<void()> onListsRefreshed;
    /// Requests go to the room server inside this process rather than over the link.
    bool useLoopback = false;

    // Lists (GameMsg.cpp). The caller hides the loading overlay that the refresh shows.
    void reqList();
    void reqList(const Protocol::V10::ToolMobile::ReqListParam& held);

    // Rooms (GameMsgRoom.cpp)
    void reqPlayerCount();
    void reqPlayerCount(std::uint8_t kind, int plazaId);
    void reqDispatchRoom(int plazaId);
    /// Has the player log in first, if need be.
    void reqJoinRoom();
    void sendReqJoinRoom();
    void reqPlayerAct(std::uint8_t act);
    void reqPlayerConnect();
    void reqLeaveRoom();
    void sendRoomHeartBeat();
    /// May be called every frame: it sends only in a room, and only when a heartbeat is due.
    void updateSendRoomHeartBeat();

    // Props and signing in (GameMsgProps.cpp)
    void reqPropList();
    void reqUseProp(int propId);
    void reqSignInTaskList();
    void reqGetKeepSignInCnt();

private:
    void onCellSuccess(quxanta::Cell*, int) override { success(0); }
    void onCellFail(quxanta::Cell*, int) override { fail(0); }

    void onReceiveListPacket(int id, std::string_view body);
    void onReceiveRoomPacket(int id, std::string_view body);
    void onReceiveGamePacket(int id, std::string_view body);
    void onReceivePropPacket(int id, std::string_view body);
    void onRoomDispatched(int result, int appId);
    void onRoomJoined(int result, int value);

    template <class Message>
    void send(const Message& message, int appId = 0)
    {
        sendPacket(Message::kId, wire::encode(message), appId);
    }
    void sendPacket(int id, std::string_view body, int appId);
    static bool isLoggedIn();
    static int gameId();

    int roomAppId = -1;
    std::optional<std::int64_t> lastRoomHeartBeat; ///< In milliseconds of the wall clock.
};
