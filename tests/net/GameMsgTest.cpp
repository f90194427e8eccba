/*
 * Plays the server's side of list, room and prop requests: a test triggers a request on GameMsg,
 * compares the packet that read() returns, and feeds answers in with say(). The results are
 * checked in the GameData singleton and, for what must outlast a run, in a ServerCache loaded
 * afresh. Most lists travel with a 16-byte edition, which the client stores and names in its next
 * request, so the order of answers and closing messages matters.
 */
#include "net/GameMsg.h"
#include "game/GameData.h"
#include "net/ScriptedServerTest.h"

namespace {

class GameMessages : public ScriptedServerTest {
protected:
    GameMessages()
    {
        messages.onListsRefreshed = [this] { ++refreshes; };
        logIn();
    }

    static std::string numbers(std::initializer_list<int> values)
    {
        std::string bytes;
        for (const int value : values)
            bytes += number(value);
        return bytes;
    }
    static std::string version(char fill) { return std::string(16, fill); }
    static std::string versions(std::string_view fills)
    {
        std::string bytes;
        for (const char fill : fills)
            bytes += version(fill);
        return bytes;
    }
    // Loads a separate cache, so it shows what was really stored and not what GameData still holds
    // in memory.
    static ServerCache nextRun()
    {
        ServerCache cache;
        cache.loadServerCache();
        return cache;
    }

    void refreshAllLists()
    {
        messages.reqList();
        // Nothing is cached yet, so the three list editions (48 bytes) and that of the
        // configuration are zero.
        EXPECT_EQ(read(), (Packet{12008, numbers({3, 9}) + std::string(48, '\0') + numbers({10000, 0}) + version(0)}));
        // Only the low 16 bits of the last number are kept as the port: 0x10050 is stored as 80.
        say(12009, numbers({1, 4}) + text("a.b") + number(0x10050));
        say(12010, numbers({1, 1, 2, 3, 4, 5}) + text("hall"));
        say(12011, numbers({1, 77, 2, 200, 4, 5, 6}));
        // The configuration is cut in the middle of the key "Version", so the pieces must be
        // joined before they are parsed. The value of AppUpdateURL contains '=' as well, which
        // must not end it.
        say(12050, hex("00") + text("AppUpdateURL='http://h/a?b=c';Mode=1;Ver"));
        say(12050, hex("00") + text("sion=10203;HuoDong=page;UpdateDesc=" + hex("d0a1")));
        say(12073, hex("00"));
        // Names the new editions of servers, plazas, apps and configuration, in that order, and
        // completes the refresh.
        say(12012, versions("gpac"));
    }

    GameMsg& messages = *GameMsg::getInstance();
    GameData& data = *GameData::getInstance();
    int refreshes = 0;
};

} // namespace

TEST_F(GameMessages, ARefreshStoresWhatChangedAndNamesItNextTime)
{
    refreshAllLists();
    EXPECT_EQ(std::tie(data.appUpdateURL, data.updateMode, data.configVersion, data.huoDongURL, data.updateDesc),
              std::tuple("http://h/a?b=c", 1, 10203, "page", "小"));
    // The app's 4 and 5 are not kept.
    EXPECT_EQ(data.appList.entries, (std::vector<App>{{77, 2, 200, 6}}));

    messages.reqList();
    EXPECT_EQ(read().body, numbers({3, 9}) + versions("gpa") + numbers({10000, 0}) + version('c'));
    // No list comes before the closing message: nothing has changed, yet this counts as a refresh
    // and the cached entries stay.
    say(12012, versions("gpac"));
    EXPECT_EQ(refreshes, 2);
    const ServerCache cache = nextRun();
    EXPECT_EQ(cache.gslList.entries, (std::vector<GSL>{{4, "a.b", 80}}));
    EXPECT_EQ(cache.plazaList.entries, (std::vector<Plaza>{{1, {2, 3, 4}, 5}}));
    EXPECT_EQ(cache.appConfig, data.appConfig);
}

TEST_F(GameMessages, AListWithAnUnreadableAnswerKeepsItsOldEdition)
{
    refreshAllLists();
    messages.reqList();
    read();
    // Neither five entries of nine zero bytes nor a count of -1 is accepted, so these two lists
    // keep their entries and editions. The count of 0 below is a valid answer: it empties the app
    // list, and its edition moves on to 'A'.
    say(12009, number(5) + std::string(5 * 9, '\0'));
    say(12010, number(-1));
    say(12011, number(0));
    say(12050, hex("00") + text("Mode=2;"));
    // A piece of 190 characters is refused, while 189 pass further down. It spoils the whole
    // configuration, including the readable piece before it, so Mode stays 1 and the edition stays
    // 'c'.
    say(12050, hex("00") + text(std::string(190, 'x')));
    say(12073, hex("00"));
    say(12012, versions("GPAC"));
    EXPECT_EQ(data.updateMode, 1);
    EXPECT_EQ(nextRun().gslList.entries.size(), 1u);
    EXPECT_EQ(nextRun().appList.entries.size(), 0u);

    messages.reqList();
    EXPECT_EQ(read().body, numbers({3, 9}) + versions("gpA") + numbers({10000, 0}) + version('c'));
    // Three pieces make 567 characters, of which 511 are kept.
    for (int piece = 0; piece < 3; ++piece)
        say(12050, hex("00") + text(std::string(189, 'x')));
    say(12073, hex("00"));
    // The closing message may end after three editions; the configuration is then stored without
    // one.
    say(12012, versions("gpA"));
    EXPECT_EQ(nextRun().appConfig, std::string(511, 'x'));
    EXPECT_EQ(nextRun().appInfoVersion, Version());
}

TEST_F(GameMessages, AListThatCannotBeReadBackIsAskedForWholeOnTheNextStart)
{
    refreshAllLists();
    messages.reqList();
    read();
    // This address is accepted now but does not survive being stored and loaded. The edition 'G'
    // must be dropped with it, or the server would consider the list current and never send it
    // again.
    say(12009, numbers({1, 5}) + text("a.b?x=1&y=2") + number(0x10050));
    say(12012, versions("Gpac"));

    data.loadServerCache();
    messages.reqList();
    EXPECT_EQ(read().body, numbers({3, 9}) + version(0) + versions("pa") + numbers({10000, 0}) + version('c'));
}

TEST_F(GameMessages, FindingARoomLeadsToASeatInIt)
{
    refreshAllLists();
    data.numid = 7;
    data.roomStage = GameData::RoomStage::ChoosingPlaza;
    messages.reqPlayerCount();
    EXPECT_EQ(read(), (Packet{12004, hex("01") + numbers({1, 0})}));
    messages.reqDispatchRoom(1);
    EXPECT_EQ(read(), (Packet{12006, numbers({3, 1, 12, 0, 1, 9, 0})}));
    // Room 76 is the answer to the search, and the client asks to enter it without a further call.
    say(12007, hex("00") + number(76) + text(""));
    EXPECT_EQ(read(), (Packet{11007, hex("00000000 0000"), 76}));
    // This answer sends the client on to 77, the target of its later packets. Only the next one,
    // with result 0, lets it in.
    say(11008, hex("1a") + numbers({0, 77}));
    say(11008, hex("00") + number(0));
    EXPECT_TRUE(data.enteredRoom);

    // Number 7 is the player's own, set in data.numid above. The two messages after this one
    // replace parts of the entry: 11027 the state, table and seat, 11028 the figures.
    say(11009, numbers({1, 7}) + text("me") + number(0) + hex("01") + numbers({50, 0, 1, 2, 3, 4, 5}) +
                   hex("0100 0200 00 0900") + numbers({6, 7, 8, 10442, 0}));
    say(11027, hex("04 0300 02") + numbers({1, 7}));
    say(11028, numbers({80, 0, 11, 12, 13, 14, 15, 1, 7}));
    const PlayerInfo& self = data.playerInfos.at(7);
    EXPECT_EQ(std::tie(self.nickName, self.osVersion, self.state, self.tableID, self.seat),
              std::tuple("me", 10442, 4, 3, 2));
    EXPECT_EQ(self.figures, (PlayerFigures{80, 11, 12, 13, 14, 15}));
    EXPECT_EQ(data.scoreGain, 80);

    // From here on the client answers by itself: 11041 brings out 11016, and 11013 brings out
    // 11100.
    say(11041, number(0));
    EXPECT_EQ(read(), (Packet{11016, hex("01 0000 00 00 00000000"), 77}));
    say(11013, hex("00"));
    EXPECT_EQ(read(), (Packet{11100, std::string(44, '\0'), 77}));
    say(11207, numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(data.playerRecord, (PlayerGameData{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(GameMessages, ARoomsRefusalIsShownUnlessItsOwnBoxIsMalformed)
{
    const auto refusal = [](const std::string& title) {
        return hex("01 00000000 00") + title + text("why") + hex("30000000 0a 00000000 00 02");
    };
    // Both titles are the letter A. Here its length is written in the long form though one byte
    // would do, which makes the box unreadable, so nothing is shown.
    say(11008, refusal(hex("ff 0100 41")));
    EXPECT_EQ(box(), "");
    say(11008, refusal(text("A")));
    // The text is the client's own, with the result code 1 in brackets; the server's "why" is not
    // used.
    EXPECT_EQ(box(), "进入失败:获取游戏数据失败(1)");
    say(12007, hex("01") + number(0) + text(""));
    EXPECT_EQ(box(), "进入失败:没有足够的房间");
}

TEST_F(GameMessages, PropsAndSignInTasksAreCachedAndAFailedListChangesNothing)
{
    messages.reqPropList();
    EXPECT_EQ(read(), (Packet{12035, number(0) + std::string(48, '\0') + number(3)}));
    say(12036, numbers({0, 5, 6, 0}) + text("a") + text("b") + text("c"));
    say(12037, numbers({0, 1, 5, 2, 9}));
    say(12038, numbers({0, 1, 6, 99}));
    // As with the lists, the closing message carries the editions that the next request must name.
    say(12039, number(0) + hex("00") + versions("bpu"));
    messages.reqPropList();
    EXPECT_EQ(read().body, number(0) + versions("bpu") + number(3));
    // A failed answer must leave the cached props alone; the cache is checked below.
    say(12039, number(0) + hex("01") + text("sorry"));

    messages.reqSignInTaskList();
    EXPECT_EQ(read(), (Packet{12068, numbers({0, 3}) + version(0)}));
    say(12069, numbers({1, 2, 3, 4, 5, 6, 7}) + text("a") + text("b") + text("c") + text("d"));
    say(12070, number(0) + hex("00") + version('s'));
    messages.reqGetKeepSignInCnt();
    EXPECT_EQ(read(), (Packet{12071, numbers({0, 3})}));
    say(12072, numbers({0, 4}));
    EXPECT_EQ(data.keepSignInCount, 4);
    // With the requests answered, no loading text may be left standing.
    EXPECT_FALSE(shown("KW_LOADING_TEXT"));

    const ServerCache cache = nextRun();
    EXPECT_EQ(cache.basicProps.entries, (std::vector<PropBaseData>{{5, 6, {"a", "b", "c"}}}));
    EXPECT_EQ(cache.usingProps.entries, (std::vector<UsingProp>{{6, 99}}));
    EXPECT_EQ(cache.signInTasks.entries, (std::vector<SignInTask>{{{2, 3, 4, 6}, {"a", "b", "c", "d"}}}));

    messages.reqUseProp(5);
    EXPECT_EQ(read(), (Packet{12040, numbers({5, 5, 3, 0})}));
    say(12041, number(5) + hex("00") + numbers({0, 1, 1, 1}) + text("done"));
    EXPECT_EQ(data.getPacketPropCnt(5), 1);
}
