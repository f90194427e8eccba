/*
 * Gives the game logic its view of the table through ITable, and gives the server the calls that
 * fill and run it. `CreateTable` comes first: without a logic, entering, getting ready, timer
 * ticks and game messages have no effect, though players can still be added and removed. Many
 * answers are constants, while seats, states and results come from the map of players, which both
 * sides work on.
 */
#pragma once

#include "net/loopback/CPlayer.h"
#include "net/loopback/IGameLogic.h"

#include <functional>
#include <map>

// A declaration is enough, since only a reference is held here; CTestServer.h itself includes this
// header.
class CTestServer;

/// The loopback server's one table. It knows who sits or looks on, moves them through their states, and hosts the
/// game logic.
class CCTable : public ITable {
public:
    explicit CCTable(CTestServer& server) : server(server) {}

    void CreateTable(const std::string& rule);
    // Frees the logic but keeps the players.
    void DestroyTable() { logic.reset(); }
    // Drops the players without telling the logic, unlike `DeleteAllPlayer`.
    void InitTable() { players.clear(); }
    void FinishTable() {}
    void OnTimer();

    // Adding the same player twice keeps the first entry. The logic learns of him only through
    // `LogicEnterPlayer`.
    void AddPlayer(const RefPtr<CPlayer>& player) { players.emplace(player.get(), player); }
    /// Asks the game logic to let the player in; one who is refused leaves the table.
    void LogicEnterPlayer(const RefPtr<CPlayer>& player);
    /// Offers the local player the ready button; a robot presses it at once.
    void OfferStart(const RefPtr<CPlayer>& player);
    // The text is empty here, while a robot's ready from `OfferStart` carries the start button.
    void ReqGameReady(const RefPtr<CPlayer>& player) { makeReady(player, ""); }
    void DealGameMessage(const RefPtr<CPlayer>& player, int id, std::string_view body);
    void DeletePlayer(const RefPtr<CPlayer>& player);
    void DeleteAllPlayer();
    RefPtr<CPlayer> getRobot(int brandId, int numberId) const;

    int getGameID() override { return 0; }
    const char* getGameName() override { return "游戏名称"; }
    int getRoomID() override { return 0; }
    const char* getRoomName() override { return "单机游戏"; }
    int getTableID() override { return 0; }
    const char* getTableName() override { return getRoomName(); }
    int getRoomMode() override { return 0; }
    int getPlayType() override { return 0; }
    int getChairs() override { return kChairs; }
    int getBaseGold() override { return 0; }
    int getLuaIntValue(const std::string& text, const std::string& key) override;
    std::string getLuaStrValue(const std::string& text, const std::string& key) override;
    // Lookers are not found this way; `getNextSeeer` reaches them.
    RefPtr<IUser> getUser(int brandId, int numberId) override { return getRobot(brandId, numberId); }
    RefPtr<IUser> getPlayer(short seat) override;
    // Begin with an empty `user` and call until the answer is false; each call replaces `user`
    // with the next one.
    bool getNextPlayer(RefPtr<IUser>& user) override;
    bool getNextSeeer(RefPtr<IUser>& user) override;
    int getPlayerCount() override;
    // Changes nothing: players move to Playing together, in `reportGameStart`.
    int reportPlayerStart(RefPtr<IUser>) override { return 0; }
    int reportGameStart(long long* gameNumber) override;
    // The tally is ignored; results are recorded only from the list given to `reportGameEnd`.
    int reportPlayerEnd(RefPtr<IUser>, TALLY*) override { return 0; }
    int reportGameEnd(TALLY* tallies, int count) override;
    // Answers 1 without taking anything from the player's figures.
    int chargeUser(RefPtr<IUser>, long long) override { return 1; }
    int calcAward(RefPtr<IUser>) override { return 0; }
    int reqRemoveUser(RefPtr<IUser> user, int reason, int detail) override;
    int xChangePlayerSeat(RefPtr<IUser> first, RefPtr<IUser> second) override;
    int debugString(const char*) override { return 0; }
    int reqSendGameCommand(RefPtr<IUser>, int, const std::string&) override { return 0; }
    int reqDoServerCommnad(RefPtr<IUser>, int, const std::string&) override { return 0; }
    int sendSocketMessage(RefPtr<IUser> user, short id, const char* data, short length) override;
    const char* getLuaString() override { return ""; }
    int canContinueGame(RefPtr<IUser>) override { return 0; }
    int userFilterChatMsg(RefPtr<IUser> user, char* text, short length) override;
    int reportTally(TALLY*, int) override { return 0; }

    // Services of a full room server, which a table on its own has no use for.
    virtual const char* getPlayTypeDesc() { return ""; }
    virtual int isTypeScoreLimitAboveZero() { return 0; }
    virtual int regLuaVariable() { return 0; }
    virtual int reqEndGameTable() { return 0; }
    virtual int saveFP() { return 0; }
    virtual int eliminateMatchRight() { return 0; }
    virtual int writeGameInfo() { return 0; }
    virtual int doChangeUserToRobot() { return 0; }
    virtual int doCancelUserFromRobot() { return 0; }
    virtual int reqGetServerMessage() { return 0; }
    virtual int callExpandFuction() { return 0; }
    virtual int reqChangeToSeeer() { return 0; }
    virtual int reqChangeToPlayer() { return 0; }
    virtual int occupySeat() { return 0; }
    virtual int getIntValue() { return 0; }
    virtual const char* getStrValue() { return ""; }
    virtual int filterWords() { return 0; }
    virtual int getGameNeedPlayNum() { return 0; }
    virtual int getMatchMode() { return 0; }
    virtual int reportGameEndEx() { return 0; }
    virtual int punishUser() { return 0; }
    virtual int doChangeToRobot() { return 0; }
    // The pointer is good only until the next `setTagString` or the end of the table.
    virtual const char* getTagString() { return tagText.c_str(); }
    // Null clears the tag, since a std::string must not be assigned from a null pointer.
    virtual void setTagString(const char* text) { tagText = text ? text : ""; }
    virtual int getTag() { return 0; }
    virtual int GetCanContinueGameResult() { return 0; }

private:
    // Without a logic the player's state does not change either.
    void makeReady(const RefPtr<CPlayer>& player, const std::string& text);
    void SaveRobotsInfo(const TALLY& tally);
    /// The first player after `after`, or from the start, who is `wanted`.
    RefPtr<CPlayer> find(const std::function<bool(const CPlayer&)>& wanted, const IUser* after = nullptr) const;
    bool stepOn(RefPtr<IUser>& user, bool (*wanted)(const CPlayer&)) const;

    // The server holds this table as a member, so the reference lasts as long as the table does.
    CTestServer& server;
    // Keyed by the address of the player held, so a user handed in by the logic can be looked up
    // directly. No entry may hold an empty reference, because the searches dereference each one
    // unchecked.
    std::map<const IUser*, RefPtr<CPlayer>> players;
    // Owned here and empty until `CreateTable`. GameLogic keeps a plain pointer back to the table,
    // so the logic must not outlive it.
    std::unique_ptr<IGameLogic> logic;
    std::string tagText;
};
