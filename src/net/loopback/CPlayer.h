/*
 * Holds one player's identity, seat and results, and answers the questions a game logic asks
 * through IUser. The server and the table write the public fields directly, while the state
 * changes through `SetState`: from Free to Seated, on to Ready and Playing, and back to Seated
 * after a game. Getters without a field behind them give fixed answers.
 */
#pragma once

#include "net/loopback/IUser.h"

#include <string>

/// A player of the loopback server: the local one or a robot. What a real server would know about accounts, such as
/// banks, families and addresses, is the same for all of them.
class CPlayer : public IUser {
public:
    // Lookups and tallies match this and `numberId` together. The server sets the number from the
    // cast, 1000 to 1011.
    int brandId = 1;
    int numberId = 1;
    std::string nickName = "tester"; ///< In GBK.
    signed char sex = 0;
    // Tallies add to this. A player without a saved record starts from 100000 instead, set by the
    // server.
    long long playTypeScore = kStartingFigure;
    int win = 0;
    int lose = 0;
    int draw = 0;
    int escape = 0;
    // Lookers use it too: GameLogic compares it with a player's seat to find those who watch him.
    short seat = 0;
    bool reentering = false;
    // Decides whether `OfferStart` makes the player ready at once or sends a notice to the client.
    bool robot = false;

    int getBrandID() const override { return brandId; }
    int getNumberID() const override { return numberId; }
    const char* getPTNumberID() const override { return ""; }
    // The pointer is good only while `nickName` stays unchanged.
    const char* getNickName() const override { return nickName.c_str(); }
    signed char getSex() const override { return sex; }
    int getVipID() const override { return 0; }
    long long getBankRich() const override { return 0; }
    int getRight() const override { return 0; }
    int getCharm() const override { return 0; }
    int getContribution() const override { return 0; }
    int getAttribute(int) const override { return 0; }
    int getYuanBao() const override { return 0; }
    int getFamily() const override { return 0; }
    short getFamilyDatePower() const override { return 0; }
    int getFaceID() const override { return 0; }
    const std::list<int>& getCountProps() const override { return noProps; }
    const std::list<int>& getTimeProps() const override { return noProps; }
    long long getPlayTypeScore() const override { return playTypeScore; }
    // Stays at 100 whatever the tallies do to `playTypeScore`; ConsoleManager sends this figure to
    // the client as wealth and score.
    long long getGameRich() const override { return kStartingFigure; }
    long long getGameScore() const override { return kStartingFigure; }
    long long getGameDou() const override { return 0; }
    int getGameExp() const override { return kStartingFigure; }
    int getWin() const override { return win; }
    int getLose() const override { return lose; }
    int getDraw() const override { return draw; }
    int getEscape() const override { return escape; }
    int getIntValue(const char*) const override { return 0; }
    // Null, as in `getIPName`, while other text getters here answer an empty string, so callers
    // have to check.
    const char* getStrValue(const char*) const override { return nullptr; }
    int getGameInfo(int) const override { return 0; }
    short getState() const override { return state; }
    short getSeat() const override { return seat; }
    int isClientEntered() const override { return 0; }
    unsigned getIP() const override { return 0; }
    const char* getIPName() const override { return nullptr; }
    int getNetSpeed() const override { return 0; }
    int getClientType() const override { return 0; }
    int getHardWareFlag() const override { return 0; }
    int getLeftBreakCount() const override { return 1; }
    bool isRobot() const override { return robot; }
    bool isAnonymity() const override { return false; }
    const char* getLuaString() const override { return ""; }
    const char* getTagString() const override { return tagText.c_str(); }
    void setTagString(const char* text) override { tagText = text ? text : ""; }
    int getTag() const override { return 0; }
    bool isDoubleScore() const override { return false; }
    // Neither checks the step nor tells anybody; the table informs the logic itself.
    virtual void SetState(short newState) { state = newState; }

private:
    static constexpr int kStartingFigure = 100;

    // While it is Free, the table's walks pass the player over.
    short state = Free;
    std::string tagText;
    // Never filled; it lets the two getters return a reference that lasts as long as the player.
    std::list<int> noProps;
};
