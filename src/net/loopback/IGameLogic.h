#pragma once

#include "net/loopback/ITable.h"

/// The rules of the game at one table, which a room server loads as a plug-in. Both sides rely on the order of these
/// operations.
class IGameLogic {
public:
    enum ServerCommand { PlayerReady = 0, PlayerSeated = 3, PlayerChat = 7 };

    virtual ~IGameLogic() = default;
    /// The table outlives its logic.
    virtual int onCreate(ITable* table, const std::string& rule) = 0;
    virtual int onDestory() = 0;
    virtual int onReset(const std::string& rule) = 0;
    virtual int onUpdateUserInfo(RefPtr<IUser> user, int what) = 0;
    /// Both answer 0 to refuse a player or a looker (seeer), with the reason in `message`.
    virtual int onTestPlayerEnter(RefPtr<IUser> user, short seat, bool reentering, std::string& message) = 0;
    virtual int onTestSeeerEnter(RefPtr<IUser> user, short seat, std::string& message) = 0;
    virtual int onUserEntered(RefPtr<IUser> user, bool reentering) = 0;
    virtual int onUserWillLeave(RefPtr<IUser> user, int reason, int detail) = 0;
    virtual int onUserEnterFailed(RefPtr<IUser>) { return 0; }
    virtual int onUserWireBreak(RefPtr<IUser>, int) { return 0; }
    virtual int onReciveGameCommand(RefPtr<IUser> user, int command, const std::string& text) = 0;
    virtual int onReciveServerCommand(RefPtr<IUser> user, int command, const std::string& text) = 0;
    virtual int onSocketMessage(RefPtr<IUser> user, short id, const char* data, unsigned short length) = 0;
    virtual int OnTimer() = 0;
};

// What a room server looks up in the plug-in's library.
extern "C" {
int GetInterfaceVersion();
IGameLogic* CreateGameLogicObject();
void DestoryGameLogicObject(IGameLogic* logic);
}
