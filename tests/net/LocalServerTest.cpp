/*
 * Runs the client against the real server program instead of a script. The tests log in, fetch
 * lists and products, and save records, then compare the client's data or the server's database.
 * The two tests about saving stop the server before they read the database, so that whatever it
 * had received is written by then.
 */
#include "game/GameData.h"
#include "net/CellLogin.h"
#include "net/CellNoticeAwardListener.h"
#include "net/GameMsg.h"
#include "net/TransmitData.h"
#include "net/TransmitStore.h"
#include "server/Database.h"
#include "support/OnlineTest.h"
#include "ui/UIManager.h"

#include <thread>

using namespace quxanta;

namespace {

// With "Version=20000;UpdateDesc=" in front, 25 + 170 = 195 characters precede the Chinese text.
// The client takes at most 189 in one piece, so this has to arrive in several.
const std::string kLongNews = std::string(170, '.') + "新的版本来了，快来更新吧";

class LocalServer : public support::OnlineTest {
protected:
    LocalServer() : OnlineTest({"--app-config", "Version=20000;UpdateDesc=" + kLongNews + ";"}) {}

    GameData& game = *GameData::getInstance();
};

} // namespace

TEST_F(LocalServer, ServesTheLoginTheListsAndTheProducts)
{
    UIManager::getInstance()->setSceneRoot(runEmptyScene());
    ASSERT_TRUE(logIn());
    EXPECT_NE(CellLogin::getInstance()->getSelfProtocolData().nickName.find("的"), std::string::npos);
    EXPECT_EQ(game.numid, CellLogin::getInstance()->getSelfProtocolData().numid);

    GameMsg::getInstance()->reqList();
    ASSERT_TRUE(waitUntil([&] { return game.configVersion == 20000; }));
    EXPECT_EQ(game.updateDesc, kLongNews);
    EXPECT_EQ(game.gslList.entries.size(), 1u);

    std::vector<std::string> listed;
    CellNoticeAwardListener::getInstance()->onProductsNotice = [&](const auto& news) { listed.push_back(news.text1); };
    TransmitStore::getInstance()->start();
    // Products come as separate notices, and the end marker is one of the six counted below.
    ASSERT_TRUE(waitUntil([&] { return !listed.empty() && listed.back() == "Rep_ProductList_End"; }));
    EXPECT_EQ(listed.size(), 6u);
    EXPECT_TRUE(listed[1].starts_with("月卡|"));
}

TEST_F(LocalServer, KeepsASaveThatTheGameDoesNotWaitFor)
{
    storeRecord({.gold = 5});
    game.onRecordArrived = [] {};
    TransmitData::getInstance()->start();
    // Waits for the stored 5 gold, which proves that the link works before the save is sent.
    ASSERT_TRUE(waitUntil([&] { return game.playerRecord.gold == 5; }));

    TransmitData::getInstance()->reqSaveData({.gold = 120, .tamsuLevel = 1});
    // No frame runs between the save and the cancel, so the request must already be with the
    // system when the connection closes.
    ProtocolLogic::getInstance()->cancelLinkGSL();
    EXPECT_EQ(server.stop(), 0);
    EXPECT_EQ(storedRecord(), (PlayerGameData{.gold = 120, .tamsuLevel = 1}));
}

TEST_F(LocalServer, ReadsTheLastSaveOfAGameThatCanNoLongerBeAnswered)
{
    const auto letTheServerRead = [] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); };
    ASSERT_TRUE(logIn());
    TransmitStore::getInstance()->reqStoreList(); // with its answer unread, closing resets the connection
    letTheServerRead();

    ::server::Database database(serverData.path() + "/server.db");
    // The write lock stops the server inside the first save, so the second one is still unread
    // when the connection is reset. COMMIT lets it go on, and it must read what is left although
    // it can no longer answer.
    database.run("BEGIN IMMEDIATE"); // holds the server up in the first save
    TransmitData::getInstance()->reqSaveData({.gold = 1});
    // Lets the server reach the lock with the first save before the second is sent.
    letTheServerRead();
    TransmitData::getInstance()->reqSaveData({.gold = 2});
    ProtocolLogic::getInstance()->cancelLinkGSL();
    database.run("COMMIT");

    EXPECT_EQ(server.stop(), 0);
    EXPECT_EQ(storedRecord().gold, 2);
}
