/*
 * Gives a game logic its view of one player through virtual calls alone, so that a plug-in needs
 * no knowledge of the class behind them. `ITable` hands these objects out and `IGameLogic`
 * receives them, both as `RefPtr<IUser>`, and the count inherited from `RefCount` keeps a user
 * alive while either side holds one. The virtual functions of `RefCount` come ahead of these in
 * the table of calls, so one added there shifts these as well.
 */
#pragma once

#include "net/loopback/RefPtr.h"

#include <list>

/// A player, as a table's game logic sees one. Plug-ins rely on the order of these operations.
class IUser : public RefCount {
public:
    // The numbers leave gaps, so a state is no index. `getState` returns them as a plain `short`.
    enum State : short { Free = 0, Seated = 1, Ready = 4, Playing = 5, Looker = 7 };

    virtual int getBrandID() const = 0;
    virtual int getNumberID() const = 0;
    virtual const char* getPTNumberID() const = 0; ///< The number on the platform (pingtai).
    virtual const char* getNickName() const = 0;   ///< In GBK.
    virtual signed char getSex() const = 0;
    virtual int getVipID() const = 0;
    virtual long long getBankRich() const = 0;
    virtual int getRight() const = 0;
    virtual int getCharm() const = 0;
    virtual int getContribution() const = 0;
    virtual int getAttribute(int which) const = 0;
    virtual int getYuanBao() const = 0; ///< Ingots, a paid currency.
    virtual int getFamily() const = 0;
    virtual short getFamilyDatePower() const = 0;
    virtual int getFaceID() const = 0;
    // Handed out by reference, so plug-in and host must agree on the layout of `std::list`, and
    // the reference must not be used after the user is gone.
    virtual const std::list<int>& getCountProps() const = 0;
    virtual const std::list<int>& getTimeProps() const = 0;
    virtual long long getPlayTypeScore() const = 0;
    virtual long long getGameRich() const = 0;
    virtual long long getGameScore() const = 0;
    virtual long long getGameDou() const = 0; ///< Beans, the currency of play.
    virtual int getGameExp() const = 0;
    virtual int getWin() const = 0;
    virtual int getLose() const = 0;
    virtual int getDraw() const = 0;
    virtual int getEscape() const = 0;
    virtual int getIntValue(const char* key) const = 0;
    virtual const char* getStrValue(const char* key) const = 0;
    virtual int getGameInfo(int which) const = 0;
    virtual short getState() const = 0;
    virtual short getSeat() const = 0;
    virtual int isClientEntered() const = 0;
    virtual unsigned getIP() const = 0;
    virtual const char* getIPName() const = 0;
    virtual int getNetSpeed() const = 0;
    virtual int getClientType() const = 0;
    virtual int getHardWareFlag() const = 0;
    virtual int getLeftBreakCount() const = 0;
    virtual bool isRobot() const = 0;
    virtual bool isAnonymity() const = 0;
    virtual const char* getLuaString() const = 0;
    virtual const char* getTagString() const = 0;
    // The one operation here that is not const.
    virtual void setTagString(const char* text) = 0;
    virtual int getTag() const = 0;
    virtual bool isDoubleScore() const = 0;
};
