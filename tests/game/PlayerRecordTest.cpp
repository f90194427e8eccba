/*
 * Checks the text form of a player's record, a run of key=value pairs that each end in a
 * semicolon, and the PairText helpers that handle such text. readText is lenient: it overlays what
 * it finds on the record, keeps the rest and forces numbers into range. fromWholeText is strict
 * and gives nothing unless the text is complete and undamaged. The marks of credited orders travel
 * in the same text, so the tests also cover how many are kept and which go first.
 */
#include "game/PairText.h"
#include "game/PlayerGameData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

TEST(PlayerRecord, EveryFieldHasItsKeyAndPlace)
{
    EXPECT_EQ(PlayerGameData().toText(), "sn=0;mny=0;hd=0;hz=0;hs=0;eg=1;ea=0;egd=0;er=0;bw=1;bli=1;ble=1;bt=1;st=0;");

    // Every field has a different value, so two swapped keys would show. All of them lie within
    // the caps, as reading would otherwise change them, and the progress is text that must keep
    // its leading zero.
    const PlayerGameData veteran{1000, 41, 42, 43, 21, 22, 23, 24, 6, 7, 8, 9, "0321", 14};
    const std::string text = "sn=0321;mny=1000;hd=41;hz=42;hs=43;eg=21;ea=22;egd=23;er=24;bw=6;bli=7;ble=8;bt=9;st=14;";
    EXPECT_EQ(veteran.toText(), text);
    PlayerGameData read;
    read.readText(text);
    EXPECT_EQ(read, veteran);
}

TEST(PlayerRecord, ReadsWholeKeysOnlyAndKeepsWhatTheTextLacks)
{
    PlayerGameData record{.gold = 5, .tamsuLevel = 2, .armorLevel = 3};
    // The egd and last entries must not be taken for eg and st. The 4x reads as 4 and an empty ea
    // as 0, but hd has no equals sign and leaves its level at 2. The last pair needs no semicolon.
    record.readText("egd=7;last=9;eg=4x;ea=;hd;mny=77");
    EXPECT_EQ(record, (PlayerGameData{.gold = 77, .tamsuLevel = 2, .gunLevel = 4, .grenadeLevel = 7}));
}

TEST(PlayerRecord, ADamagedRecordIsReadIntoRange)
{
    const auto everyField = [](const std::string& value) {
        std::string text;
        for (const char* key : {"mny", "hd", "hz", "hs", "eg", "ea", "egd", "er", "bw", "bli", "ble", "bt", "st"})
            text += fmt::format("{}={};", key, value);
        return text;
    };

    // Nothing goes below what a new player has: no debt, no hero or part owned, the gun and the base at level 1.
    for (const std::string low : {"-1", "-1000", "-99999999999"}) {
        // The longest of the low values does not fit an int, and must end at the floor like -1
        // does.
        PlayerGameData record{.gold = 5, .tamsuLevel = 7, .gunLevel = 7, .baseTeamLevel = 7, .lastFreeSpinDay = 7};
        record.readText(everyField(low));
        EXPECT_EQ(record, PlayerGameData{}) << low;
    }
    // Nor above the caps of the upgrade screen, and a day of the month.
    for (const std::string high : {"2147483647", "99999999999"}) {
        // The first high value is the largest int itself and the second lies beyond it. Both must
        // give the same record.
        PlayerGameData record;
        record.readText(everyField(high));
        EXPECT_EQ(record, (PlayerGameData{std::numeric_limits<int>::max(), 50, 50, 50, 30, 30, 30, 30, 10, 10, 10, 10,
                                          "0", 31}))
            << high;
    }
}

TEST(PlayerRecord, CountsItsSavesAndMarksTheLastOrdersCreditedIntoIt)
{
    PlayerGameData record{.gold = 3, .saveCount = 4};
    // The id contains what looks like a pair. What goes into the text is a mark derived from the
    // id, so the gold stays 3. The keys sv and cr appear only once they have something to say,
    // which is why a new player's text lacks them.
    record.noteCreditOf("A7;mny=999");
    EXPECT_EQ(record.toText(), "sn=0;mny=3;hd=0;hz=0;hs=0;eg=1;ea=0;egd=0;er=0;bw=1;bli=1;ble=1;bt=1;st=0;sv=4;cr=" +
                                   record.creditedOrders + ";")
        << "an order id of any characters leaves the text form whole";
    PlayerGameData read;
    read.readText(record.toText());
    EXPECT_EQ(read, record);
    EXPECT_TRUE(read.holdsCreditOf("A7;mny=999"));
    EXPECT_FALSE(read.holdsCreditOf("A7"));

    // Without a list of waiting orders the record keeps eight marks, so these eight push out the
    // one before them.
    for (int order = 0; order < 8; ++order)
        read.noteCreditOf(fmt::format("B{}", order));
    EXPECT_FALSE(read.holdsCreditOf("A7;mny=999")) << "the oldest goes";
    EXPECT_TRUE(read.holdsCreditOf("B0") && read.holdsCreditOf("B7"));
    read.progressText = std::string(41, '3');
    EXPECT_LT(read.toText().size(), 512U) << "it fits the save's text field, with a whole progress text too";

    // A mark is 16 hex digits. The text offers an empty piece, an x, another empty piece, a true
    // mark, 15 digits with a g, and the mark again. Only the true ones stay, repeats included, and
    // the negative save count becomes 0.
    const std::string mark = read.creditedOrders.substr(0, 16);
    read.readText(fmt::format("sv=-5;cr=,x,,{0},{1}g,{0}", mark, mark.substr(1)));
    EXPECT_EQ(std::tie(read.saveCount, read.creditedOrders), std::tuple(0, mark + "," + mark))
        << "only marks are read as marks";
}

TEST(PlayerRecord, KeepsTheMarkOfEveryOrderThatStillWaits)
{
    PlayerGameData record;
    std::vector<std::string> waiting;
    for (int order = 0; order < 12; ++order) {
        // The order joins the waiting list before it is credited, so the list passed in already
        // holds it. All twelve marks must stay, although that is more than the usual eight.
        waiting.push_back(fmt::format("W{}", order));
        record.noteCreditOf(waiting.back(), waiting);
    }
    const PlayerGameData read = PlayerGameData::fromText(record.toText());
    EXPECT_EQ(read, record);
    for (const std::string& order : waiting)
        EXPECT_TRUE(read.holdsCreditOf(order)) << order << " is read back too";

    // Once the server holds the first four, they are the oldest, and go first.
    waiting.erase(waiting.begin(), waiting.begin() + 4);
    // Eight orders still wait, W4 to W11, and with N that makes nine marks. The limit of eight
    // gives way again, but only for orders that need it; W0 to W3 are dropped.
    record.noteCreditOf("N", waiting);
    for (const std::string order : {"W0", "W1", "W2", "W3"})
        EXPECT_FALSE(record.holdsCreditOf(order)) << order;
    for (const std::string& order : waiting)
        EXPECT_TRUE(record.holdsCreditOf(order)) << order;
    EXPECT_TRUE(record.holdsCreditOf("N"));
}

TEST(PlayerRecord, OnlyAWholeRecordIsReadAsOne)
{
    PlayerGameData record{.gold = 40, .progressText = std::string(41, '1'), .saveCount = 9};
    record.noteCreditOf("A7");
    const std::string whole = record.toText();
    EXPECT_EQ(PlayerGameData::fromWholeText(whole), record);
    EXPECT_EQ(PlayerGameData::fromWholeText(PlayerGameData().toText()), PlayerGameData());

    // Works on a fresh copy of the whole text each time, so every case has just one kind of
    // damage. The piece to replace must occur in it, or replace throws.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        return text.replace(text.find(from), from.size(), to);
    };
    const std::string mark = record.creditedOrders;
    // Much of this readText would accept: it takes 4x as 4 and brings a gun level of 99 down to
    // 30. Here a missing or repeated key, a number out of range, a malformed mark or a lost final
    // semicolon each spoils the whole record.
    const std::string damaged[] = {
        "",
        "sv=9;",
        whole.substr(0, whole.size() - 1),
        replaced("hz=0;", ""),
        replaced("mny=40;", "mny=4x;"),
        replaced("mny=40;", "mny=-40;"),
        replaced("eg=1;", "eg=99;"),
        replaced("sv=9;", "sv=9;sv=99;"),
        replaced(mark, mark + "," + std::string(400, '7')),
        replaced(mark, mark + ",xyz"),
        replaced(mark, mark.substr(1)),
        replaced(mark, ""),
        whole + "mny=99;",
    };
    for (const std::string& text : damaged)
        EXPECT_EQ(PlayerGameData::fromWholeText(text), std::nullopt) << text;
}

TEST(PairText, ValuesLoseTheirQuotesAndKeepTheirEqualsSigns)
{
    // A value runs to the next semicolon, so later equals signs belong to it. Quotes come off only
    // as a pair, and the first of two equal keys wins.
    const std::string text = "URL='http://h/p?a=1&b=2';Mode=1;Mode=2;Quote=';Empty=";
    EXPECT_EQ(PairText::getLuaStrValue(text, "URL"), "http://h/p?a=1&b=2");
    EXPECT_EQ(PairText::getLuaStrValue(text, "Quote"), "'");
    EXPECT_EQ(PairText::getLuaStrValue(text, "ode"), "");
    EXPECT_EQ(PairText::getLuaIntValue(text, "Mode"), 1);
    EXPECT_EQ(PairText::getLuaIntValue(text, "Empty"), 0);
}

TEST(PairText, SettingReplacesOrAppendsAWholeKey)
{
    std::string text = "egd=1;eg=22;x=";
    PairText::setStringByKey(text, "eg", "3");
    PairText::setStringByKey(text, "x", "4");
    // The key g must not match the end of eg, so it is appended as a pair of its own.
    PairText::setStringByKey(text, "g", "5");
    EXPECT_EQ(text, "egd=1;eg=3;x=4;g=5;");
}

TEST(PairText, MapsAreReadUpToTheFirstBadPiece)
{
    // Only the empty tail counts as success, and even a lone semicolon makes the result false.
    // What was read before the bad piece stays, and what the maps held beforehand is gone.
    for (const std::string tail : {"", ";", ";b=1=2", ";u{x=1}", ";u={x=1", ";u={x}"}) {
        PairText::Pairs plain{{"old", "1"}};
        PairText::Tables tables;
        EXPECT_EQ(PairText::getLuaMapStr("a=1;t={[x]=2,y=3}" + tail, plain, tables), tail.empty()) << tail;
        EXPECT_EQ(plain, (PairText::Pairs{{"a", "1"}}));
        EXPECT_EQ(tables, (PairText::Tables{{"t", {{"x", "2"}, {"y", "3"}}}}));
    }
}
