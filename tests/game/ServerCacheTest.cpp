/*
 * Checks what the client remembers between runs and how it answers questions about it. A list
 * arrives in receiving, and finishReceiving adopts it and stores it as text together with its
 * version; loadServerCache reads both back on the next run. If a stored entry turns out damaged,
 * the version is dropped so that the server is asked for the list again. Further tests cover the
 * account, the tags of each player, prop counts, version numbers and the seats at the table.
 */
#include "game/ServerCache.h"
#include "engine/files/FileUtils.h"
#include "engine/files/KeyValueStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class ServerCacheTest : public testing::Test {
protected:
    ServerCacheTest() { vela2d::FileUtils::getInstance()->setWritablePath(folder.path()); }

    static vela2d::KeyValueStore& store() { return *vela2d::KeyValueStore::getInstance(); }

    /// Has `list` receive one edition, and checks what is stored and what the next run makes of it.
    template <class Record>
    void expectStored(CachedList<Record> ServerLists::*list, const Record& sent, const std::string& key,
                      const std::string& text, const Record& loaded)
    {
        (cache.*list).receiving = {sent, sent};
        (cache.*list).finishReceiving({{0xAB, 1}});
        // Entries are joined by & and the fields of an entry by #.
        EXPECT_EQ(store().getString(key), text + "&" + text);
        const ServerCache next = nextRun();
        EXPECT_EQ((next.*list).entries, std::vector(2, loaded)) << key;
        EXPECT_EQ((next.*list).version, (Version{{0xAB, 1}})) << key;
    }

    static ServerCache nextRun()
    {
        // Starts from an empty cache, so whatever it ends up with can only have come from the
        // store.
        ServerCache next;
        next.loadServerCache();
        return next;
    }

    support::TempDir folder;
    ServerCache cache;
};

} // namespace

TEST_F(ServerCacheTest, ListsKeepTheirStoredFormats)
{
    expectStored(&ServerLists::gslList, {1, "a.b", 65535}, "GSL_LIST", "1#a.b#65535", {1, "a.b", 65535});
    // Some fields are not stored and come back as their defaults, such as the last number of a
    // plaza, the fourth of an app, the flag of the sign-in tasks and the last text of a product.
    expectStored(&ServerLists::plazaList, {1, {2, 3, 4}, 5, 6}, "PLAZA_LIST", "1#2#3#4#5", {1, {2, 3, 4}, 5, 0});
    expectStored(&ServerLists::appList, {1, 2, 3, 4}, "APP_LIST", "1#2#3", {1, 2, 3, 0});
    // The last text is empty and leaves a trailing #, which must still count as a field when the
    // entry is read.
    expectStored(&ServerLists::signInTasks, {{1, 2, 3, 4, 5}, {"a", "b", "c", ""}, true}, "SIGN_IN_LIST",
                 "1#2#3#4#5#a#b#c#", {{1, 2, 3, 4, 5}, {"a", "b", "c", ""}, false});
    expectStored(&ServerLists::basicProps, {1, 2, {"a", "", "c", "d"}}, "BASIC_PROP_LIST", "1#2#a##c#d",
                 {1, 2, {"a", "", "c", "d"}});
    expectStored(&ServerLists::packetProps, {1, 2, -3}, "PACKET_PROP_LIST", "1#2#-3", {1, 2, -3});
    expectStored(&ServerLists::usingProps, {1, 2}, "USING_PROP_LIST", "1#2", {1, 2});
    expectStored(&ServerLists::products, {1, 25, 6, "n", "c", "i", "d", "600"}, "PRODUCT_LIST", "1#25#6.000000#n#c#i#d",
                 {1, 25, 6, "n", "c", "i", "d", ""});
    // A version is stored as two hex digits for each of its 16 bytes, here ab, 01 and fourteen
    // zeros.
    EXPECT_EQ(store().getString("GSL_LIST_VERSION"), "ab01" + std::string(28, '0'));
}

TEST_F(ServerCacheTest, AShortVersionOfAnIntactListFillsItsLeadingBytes)
{
    // An unreadable number is no damage: x gives an id of 0 and the entry still has its three
    // fields. An empty text is an intact list without entries.
    for (const auto& [text, loaded] :
         {std::pair{"1#2#3&x#10#11", std::vector<App>{{1, 2, 3}, {0, 10, 11}}}, {"", std::vector<App>{}}}) {
        store().setString("APP_LIST", text);
        // Two full pairs of digits fill the first two bytes with 10 and 11. The odd last digit
        // makes no byte, and the rest stays zero.
        store().setString("APP_LIST_VERSION", "0a0b0");
        const ServerCache next = nextRun();
        EXPECT_EQ(next.appList.entries, loaded) << text;
        EXPECT_EQ(next.appList.version, (Version{{10, 11}})) << text;
    }
}

TEST_F(ServerCacheTest, DamagedEntriesLoadAsFarAsTheyGoAndTheListIsAskedForAgain)
{
    // An app needs exactly three fields, so the pieces with two, none and four are dropped. Their
    // neighbours still load.
    store().setString("APP_LIST", "1#2#3&4#5&&6#7#8#9&x#10#11");
    store().setString("APP_LIST_VERSION", "ab" + std::string(30, '1'));
    const ServerCache next = nextRun();
    EXPECT_EQ(next.appList.entries, (std::vector<App>{{1, 2, 3}, {0, 10, 11}}));
    EXPECT_EQ(next.appList.version, Version());
    // Loading also clears the stored version, so the list stays marked as out of date even if the
    // game ends before a new one arrives.
    EXPECT_EQ(store().getString("APP_LIST_VERSION"), "");
}

TEST_F(ServerCacheTest, AnEntryThatSplitsItselfIsAdoptedAgainWithTheNextList)
{
    using quxanta::Product;
    const Version edition{{0xAB, 1}};
    // The & in the second image address is also the separator of entries. Once stored, that
    // product falls into two pieces, neither with the right number of fields, and only the first
    // and third load.
    const std::vector<Product> sent{
        {.id = 1, .name = "a"}, {.id = 2, .name = "b", .imageUrl = "http://h/p.png?a=1&b=2"}, {.id = 3, .name = "c"}};
    cache.products.receiving = sent;
    cache.products.finishReceiving(edition);

    ServerCache next = nextRun();
    EXPECT_EQ(next.products.entries, (std::vector{sent[0], sent[2]}));
    EXPECT_EQ(next.products.version, Version());
    EXPECT_EQ(store().getString("PRODUCT_LIST_VERSION"), "");

    next.products.beginReceiving();
    next.products.receiving = sent;
    // It is the same edition as before, yet it must be adopted in full and have its version stored
    // again.
    next.products.finishReceiving(edition);
    EXPECT_EQ(next.products.entries, sent);
    EXPECT_EQ(store().getString("PRODUCT_LIST_VERSION"), "ab01" + std::string(28, '0'));
}

TEST_F(ServerCacheTest, TheAccountComesBackButItsPasswordIsNotStoredInTheClear)
{
    cache.accountUserId = "ann";
    cache.accountPassword = "open sesame";
    cache.saveNowAccount();
    EXPECT_EQ(store().getString("NOW_ACCOUNT_PWD").find("sesame"), std::string::npos);
    EXPECT_EQ(nextRun().accountUserId + nextRun().accountPassword, "annopen sesame");
}

TEST_F(ServerCacheTest, PropsAreCountedByIdAndTimedByType)
{
    cache.basicProps.entries = {{.id = 1, .type = 7}, {.id = 7, .type = 8}};
    // The id of a prop in use is really a type. Asking for prop 1 finds its type 7 and the end
    // time 99, while prop 7 has type 8, of which none is in use.
    cache.usingProps.entries = {{.id = 7, .endTime = 99}};
    int time = 0;
    EXPECT_FALSE(cache.getUsingPropEndTime(7, time));
    EXPECT_TRUE(cache.getUsingPropEndTime(1, time));
    EXPECT_EQ(time, 99);

    cache.addPacketPropData(1, 2);
    cache.addPacketPropData(1, 1);
    // There are 2 + 1 = 3, so taking 4 is refused and must leave the count alone; taking 1 then
    // leaves 2.
    EXPECT_FALSE(cache.delPacketPropData(1, 4));
    EXPECT_TRUE(cache.delPacketPropData(1, 1));
    EXPECT_EQ(cache.getPacketPropCnt(1), 2);
}

TEST_F(ServerCacheTest, VersionNumbersCountInHundreds)
{
    // Each part multiplies what came before by 100: 1.2.3 gives (1 * 100 + 2) * 100 + 3 = 10203.
    for (const auto& [text, number] : {std::pair{"1.2.3", 10203}, {"2.10", 210}, {"1.0.12", 10012}, {"", 0}})
        EXPECT_EQ(ServerCache::makeAppVersion(text), number);
    // Seven parts give a number far too big for a 32-bit int, and the result must not turn
    // negative.
    EXPECT_GT(ServerCache::makeAppVersion("1.2.3.4.5.6.7"), 0);
}

TEST_F(ServerCacheTest, TagsAreKeptForEachPlayerAndImpossibleDatesAreRefused)
{
    cache.numid = 42;
    cache.addLocalTagCnt("TODAY_PAN_COUNT", 2);
    EXPECT_EQ(cache.addLocalTagCnt("TODAY_PAN_COUNT", 3), 5);
    cache.setLocalTagStr("REGISTER_TIME", "2016#2#29");
    cache.savePlayerLocalTags();
    // The tags of a player are stored under their numid, sorted by name and not in the order they
    // were set.
    EXPECT_EQ(store().getString("42"), "REGISTER_TIME=2016#2#29;TODAY_PAN_COUNT=5");

    ServerCache next;
    next.numid = 42;
    next.loadPlayerLocalTags();
    Date date;
    ASSERT_TRUE(next.getTagDate("REGISTER_TIME", date));
    // Counts days from 1 January of year 1 as day 0. The 2015 full years add 503 - 20 + 5 leap
    // days, then come 31 days of January and 28 of February before the 29th.
    EXPECT_EQ(ServerCache::getAbsDays(date), 2015 * 365 + 503 - 20 + 5 + 31 + 28);

    // In turn: no leap year, two months too high, a negative month, an absurd year and a missing
    // day. The month 257 would pass as January if it were cut to one byte before the check.
    for (const char* text : {"2015#2#29", "2016#14#1", "2016#257#1", "2016#-1#1", "99999999#1#1", "2016#1"}) {
        next.setLocalTagStr("UPDATE_TIME", text);
        EXPECT_FALSE(next.getTagDate("UPDATE_TIME", date)) << text;
    }
}

TEST_F(ServerCacheTest, ThePlayerAlwaysHasTheMiddlePlaceAtTheTable)
{
    EXPECT_EQ(cache.localToSeat(1), 3) << "without a seat";
    for (const short own : {0, 1, 2}) {
        // The numid is the same each time, so the player moves to the new seat. From seat 2, local
        // place 2 wraps round to seat 0.
        cache.addPlayerInfo({.numid = cache.numid, .seat = own});
        EXPECT_EQ(cache.localToSeat(1), own);
        EXPECT_EQ(cache.localToSeat(2), (own + 1) % 3);
        for (const int local : {0, 1, 2})
            EXPECT_EQ(cache.seatToLocal(cache.localToSeat(local)), local);
    }
    EXPECT_EQ(cache.seatToLocal(-5), -1);
}
