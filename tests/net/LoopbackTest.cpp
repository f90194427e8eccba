/*
 * Plays against the server inside the process, with no socket involved. ConsoleManager creates the
 * server and hands its messages to a delegate, which records them and passes them to GameMsg, so
 * that GameData fills as in a network game. The tests follow the seats through a round, the score
 * records kept in the device's storage, and the choice of receivers when a table sends. A server
 * exists only after console.start(), and the storage must be set up before it.
 */
#include "game/GameData.h"
#include "net/GameMsg.h"
#include "net/loopback/ConsoleManager.h"
#include "net/loopback/GameLogic.h"
#include "net/wire/AccountMessages.h"
#include "net/wire/TableMessages.h"
#include "platform/SysFunc.h"
#include "support/GameTest.h"
#include "support/Jvm.h"

#include <gmock/gmock.h>

using quxanta::SysFunc;
using testing::ElementsAre;

namespace {

class Loopback : public support::GameTest {
protected:
    Loopback()
    {
        console.addConsoleDelegate(this, [this](int id, std::string_view body) {
            ids.push_back(id);
            bodies.emplace_back(body);
            GameMsg::getInstance()->onReceivePacket(id, body);
        });
    }

    /// The records live in the Java side's storage.
    void startDevice()
    {
        support::startJvm(data.path(), data.path());
        support::registerSysFunc();
    }

    // Needs a started console. Every start makes the server's players anew, so keep no result
    // across one.
    CTestServer& room() { return *console.getServer(); }
    RefPtr<CPlayer> on(int seat) { return room().ListFindPlayer(seat); }
    std::vector<int> states() { return {on(0)->getState(), on(1)->getState(), on(2)->getState()}; }

    quxanta::ConsoleManager& console = *quxanta::ConsoleManager::getInstance();
    std::vector<int> ids;
    std::vector<std::string> bodies;
};

} // namespace

TEST_F(Loopback, SeatsThePlayerWithTwoRobotsAndStartsWhenThePlayerIsReady)
{
    GameMsg::getInstance()->useLoopback = true;
    GameMsg::getInstance()->reqLeaveRoom();
    // Must do nothing: the list of messages below begins with the login.
    console.reqGameReady(); // both find no server
    console.start();
    EXPECT_THAT(ids, ElementsAre(12002, 11009, 11009, 11009, 11201, 11201, 11201, 11049, 11201, 11201));
    const auto self = wire::decode<ToolMobile::PlayerData>(ids[0], bodies[0]).value();
    EXPECT_EQ(std::tie(self.result, self.numid, self.userId, self.wealth), std::tuple(0, 1000, "10000", 100));

    for (int seat = 0; seat < 3; ++seat) {
        PlayerInfo known;
        ASSERT_TRUE(GameData::getInstance()->getPlayerInfoBySeat(seat, known));
        EXPECT_EQ(std::tie(known.numid, known.nickName), std::tie(on(seat)->numberId, on(seat)->nickName));
    }
    // The robots get ready by themselves, and only the player in seat 0 is waited for.
    EXPECT_THAT(states(), ElementsAre(1, 4, 4));

    GameMsg::getInstance()->reqPlayerAct(1);
    runFrames(2);
    console.reqGameReady();
    EXPECT_THAT(states(), ElementsAre(5, 5, 5));

    ids.clear();
    // Without tallies the round still ends: the seats return to where they were before the player
    // was ready.
    room().table.reportGameEnd(nullptr, 0);
    EXPECT_THAT(states(), ElementsAre(1, 4, 4));
    EXPECT_THAT(ids, ElementsAre(11049));

    // Noted first, because the seat is empty after the deletion.
    const int leaver = on(2)->numberId;
    room().table.DeletePlayer(on(2));
    EXPECT_EQ(wire::decode<msgPlayerLeave>(ids.back(), bodies.back()).value().numid, leaver);
    console.reqGameReady();
    EXPECT_EQ(on(0)->getState(), IUser::Ready) << "a seat is empty";
}

TEST_F(Loopback, ScoresOutliveTheServerAndTheCastHasAnEnd)
{
    startDevice();
    console.start();
    console.reqGameReady();
    const int robot = on(1)->numberId;
    // Only tallies that begin with 1 count here. The robot's draw begins with 2 and leaves its
    // record at one win and no draw.
    TALLY tallies[] = {{1, 1000, TALLY::Lose, -30}, {1, robot, TALLY::Win, 30}, {2, robot, TALLY::Draw, 1}};
    room().table.reportGameEnd(tallies, 3);
    // A new record starts at 100000, and 30 are lost. The fields after the score show no win, one
    // loss and no draw.
    EXPECT_THAT(SysFunc::LoadStorageData("RobotsInfo_1000"), testing::MatchesRegex("1000#99970#0#1#0#0#[01]#我"));

    console.start();
    // Two robots sit already; nine more make eleven, which is the whole cast.
    for (int seat = 3; seat < 12; ++seat)
        EXPECT_TRUE(room().MakeOnePlayer(seat, true));
    EXPECT_FALSE(room().MakeOnePlayer(12, true));
    // Looked up by number, since the robot need not get its old seat after a restart.
    const RefPtr<CPlayer> winner = room().ListFindPlayer(1, robot);
    EXPECT_EQ(std::tie(winner->playTypeScore, winner->win, winner->draw), std::tuple(100030, 1, 0));

    // A second server has its own cast, although the first one's is used up.
    CTestServer robotsOnly;
    for (int seat = 1; seat <= 12; ++seat)
        EXPECT_EQ(static_cast<bool>(robotsOnly.ListAddPlayer(seat)), seat <= 11);
}

TEST_F(Loopback, ADamagedRecordCountsAsNone)
{
    startDevice();
    // Only the first record is valid, and its name ends at the space. The others have too few
    // fields, a letter for a number, a number beyond 32 bits, another player's number and an
    // overlong name. They are rejected whole, so score and name both fall back to the defaults.
    const std::pair<std::string, long long> records[] = {
        {"1000#5#1#2#3#4#1#小虫 ignored", 5}, {"1000#5#1#2", 100000},
        {"1000#5#1#x#3#4#1#name", 100000},    {"1000#5#1#2#3#99999999999#1#name", 100000},
        {"1001#5#1#2#3#4#1#name", 100000},    {"1000#5#1#2#3#4#1#" + std::string(300, 'n'), 100000}};
    for (const auto& [record, score] : records) {
        SysFunc::SaveStorageData("RobotsInfo_1000", record);
        console.start();
        EXPECT_EQ(on(0)->playTypeScore, score) << record;
        EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8(on(0)->nickName), score == 5 ? "小虫" : "我");
    }
}

TEST_F(Loopback, SendersTellPlayersFromLookers)
{
    // Notes who would be sent a message instead of sending it.
    struct RecordingTable : CCTable {
        using CCTable::CCTable;
        int sendSocketMessage(RefPtr<IUser> user, short, const char*, short) override
        {
            reached.insert(user->getNumberID());
            return 0;
        }
        // Sorted, so the order of sending does not matter, and a user reached twice would appear
        // twice.
        std::multiset<int> reached;
    };
    CTestServer server;
    RecordingTable table(server);
    std::vector<RefPtr<CPlayer>> users;
    for (const auto state : {IUser::Playing, IUser::Seated, IUser::Looker, IUser::Looker, IUser::Free}) {
        const RefPtr<CPlayer>& user = users.emplace_back(RefPtr<CPlayer>::make());
        // Numbers follow the list of states: 1 and 2 play, 3 and 4 look on, 5 is free.
        user->numberId = static_cast<int>(users.size());
        user->SetState(state);
        table.AddPlayer(user);
    }
    GameLogic logic;
    // Must return quietly, as no table has been handed over yet.
    logic.sendGameEnd(); // without a table
    logic.onCreate(&table, "");

    logic.sendGameStart();
    // The free user is left out.
    EXPECT_THAT(std::exchange(table.reached, {}), ElementsAre(1, 2, 3, 4));
    logic.sendToNoSelf(users[0], 1, "");
    EXPECT_THAT(std::exchange(table.reached, {}), ElementsAre(2, 3, 4));
    // A looker can be the one left out, too; the other looker still gets the message.
    logic.sendToNoSelf(users[2], 1, "");
    EXPECT_THAT(table.reached, ElementsAre(1, 2, 4));
    // Lookers and the free user do not count as players.
    EXPECT_EQ(table.getPlayerCount(), 2);
    EXPECT_FALSE(table.getUser(1, 3));
}
