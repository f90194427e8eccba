#pragma once

#include "game/PairText.h"
#include "net/loopback/IGameLogic.h"

/// The frame of a game for three: it tells everybody who comes and goes, and starts when all are ready. The rules of
/// the game itself are empty. Until `onCreate` gives it a table, it does nothing.
class GameLogic : public IGameLogic {
public:
    int onCreate(ITable* table, const std::string& rule) override;
    int onDestory() override { return 0; }
    int onReset(const std::string&) override { return 0; }
    int onUpdateUserInfo(RefPtr<IUser>, int) override { return 0; }
    int onTestPlayerEnter(RefPtr<IUser>, short, bool, std::string&) override { return 1; }
    int onTestSeeerEnter(RefPtr<IUser>, short, std::string&) override { return 1; }
    int onUserEntered(RefPtr<IUser> user, bool reentering) override;
    int onUserWillLeave(RefPtr<IUser> user, int reason, int detail) override;
    int onReciveGameCommand(RefPtr<IUser>, int, const std::string&) override { return 0; }
    int onReciveServerCommand(RefPtr<IUser> user, int command, const std::string& text) override;
    int onSocketMessage(RefPtr<IUser> user, short, const char*, unsigned short) override { return user ? 1 : 0; }
    int OnTimer() override { return testTimeOut(); }

    /// The players, then the lookers.
    virtual void sendToAllPlayer(short id, std::string_view body);
    virtual void sendToAllPlaying(short id, std::string_view body);
    virtual void sendToAllLooker(short id, std::string_view body);
    /// Those who look over the user's shoulder.
    virtual void sendToHisLooker(RefPtr<IUser> user, short id, std::string_view body);
    virtual void sendToOnePlayer(RefPtr<IUser> user, short id, std::string_view body);
    virtual void sendToNoSelf(RefPtr<IUser> user, short id, std::string_view body);
    virtual int onReciveCommand(RefPtr<IUser>, int, const std::string&) { return 0; }
    /// About a player who leaves the seat to the computer (tuoguan: on autopilot).
    virtual int onUserTuoGuanLeaveTest(RefPtr<IUser>) { return 0; }
    virtual int onUserTuoGuanLeave(RefPtr<IUser>) { return 0; }

    /// Each goes to the user `to`, or to everybody.
    void sendPlayerEnter(int numid, bool reentering, const RefPtr<IUser>& to = {});
    void sendPlayerLeave(int numid, const RefPtr<IUser>& to = {});
    void sendPlayerStart(int numid, const RefPtr<IUser>& to = {});
    void sendPlayerTimer(int numid, std::uint8_t seconds, const RefPtr<IUser>& to = {});
    void sendGameStart(const RefPtr<IUser>& to = {});
    void sendGameEnd(const RefPtr<IUser>& to = {});

    bool canStartGame() const;
    void endGame(TALLY* tallies, int count);
    void escapePlayer(RefPtr<IUser> user, TALLY* tally);

    static constexpr auto getStringByKey = PairText::getStringByKey;
    static constexpr auto setStringByKey = PairText::setStringByKey;

private:
    using Walk = bool (ITable::*)(RefPtr<IUser>&);

    // Where a game's rules would go.
    void initGame() {}
    void parseRoomGameRule(const std::string& rule) { table->getLuaIntValue(rule, "ServicePay"); }
    void onStartGame() {}
    int testTimeOut() { return 0; }

    template <class Message>
    void send(const Message& message, const RefPtr<IUser>& to);
    void sendToEach(Walk next, short id, std::string_view body, const IUser* except = nullptr);

    ITable* table = nullptr;
};
