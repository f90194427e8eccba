/*
 * Plays the client against a server session in memory, with no socket between them. send()
 * encrypts and frames a message and hands it to receive(); next() takes the oldest frame off the
 * session's outbox and decrypts it with the same cipher. link() replaces the session and performs
 * the key exchange, and logIn() builds on it, while the database and the accounts stay for the
 * whole test, so a device that comes back finds its record.
 */
#include "server/Session.h"
#include "server/Catalogue.h"
#include "support/Hex.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Protocol::V10;
using support::hex;

namespace {

/// A client that talks to a session directly.
class SessionTest : public testing::Test {
protected:
    template <class Message>
    bool send(const Message& message)
    {
        return sendBody(Message::kId, wire::encode(message));
    }

    bool sendBody(int id, std::string body)
    {
        cipher.Encrypt(body, realm.packetIv);
        return session->receive(wire::frame(id, 0, body));
    }

    /// The session's next answer, which must be a `Message`.
    template <class Message>
    Message next()
    {
        const wire::Header header = wire::readHeader(session->outbox);
        std::string body = session->outbox.substr(wire::kHeaderSize, header.bodyLength);
        // Cut by the length on the wire, so this comes before the decryption, which may change the
        // size.
        session->outbox.erase(0, wire::kHeaderSize + body.size());
        cipher.Decrypt(body, realm.packetIv);
        return wire::decode<Message>(header.id, body).value();
    }

    void link()
    {
        session.emplace(realm, accounts);
        // Back to the realm's key for the exchange. The reply with the new key is still read under
        // the old one, since next() runs before SetAesKey().
        cipher.Reset();
        send(EncryptVer{1});
        EXPECT_EQ(next<EncryptVer>().version, 1u);
        send(Encrypt::ReqKey{});
        EXPECT_TRUE(cipher.SetAesKey(next<Encrypt::RespKey>().key));
    }

    int logIn(const std::string& device)
    {
        link();
        send(ToolMobile::PlayerConnect{.deviceId = device});
        return next<ToolMobile::PlayerData>().numid;
    }

    NoticeAward ask(NoticeType action, const std::string& text = {})
    {
        send(ToolMobile::ReportAction{.action = action, .text = text});
        return next<ToolMobile::NoticeAward>();
    }

    support::TempDir folder;
    server::Database database{folder.path() + "/server.db"};
    server::Accounts accounts{database};
    server::Realm realm{std::string(32, 'k'), std::string(16, 'i')};
    CPXEncryption cipher{realm.packetKey};
    std::optional<server::Session> session;
};

} // namespace

TEST_F(SessionTest, EachDeviceHasItsOwnRecordWhichNobodyElseCanTouch)
{
    const int first = logIn("first");
    EXPECT_EQ(ask(REPORT_ACTION_SAVE_DATA, "mny=77;").text2, PlayerGameData{.gold = 77}.toText());
    // Refused as a whole: the later login as `first` still finds 77 gold, not 1.
    EXPECT_FALSE(ask(REPORT_ACTION_SAVE_DATA, "mny=1;sn=" + std::string(490, '3')).succeeded());

    EXPECT_NE(logIn("second'; DROP TABLE accounts; --"), first);
    EXPECT_EQ(ask(REPORT_ACTION_GET_DATA).text2, PlayerGameData().toText());

    // Linked but not logged in: the session lives on, yet it sends no answer, and the first record
    // keeps its gold.
    link();
    EXPECT_TRUE(send(ToolMobile::ReportAction{.action = REPORT_ACTION_SAVE_DATA, .text = "mny=5;"}));
    EXPECT_EQ(session->outbox, "");

    EXPECT_EQ(logIn("first"), first);
    EXPECT_EQ(ask(REPORT_ACTION_GET_DATA).text2, PlayerGameData{.gold = 77}.toText());
}

TEST_F(SessionTest, ASaveThatTheDatabaseRefusesIsNotReportedAsStored)
{
    logIn("box");
    // SQLite now refuses writes on this connection, while reads still work.
    database.run("PRAGMA query_only = ON");
    EXPECT_FALSE(ask(REPORT_ACTION_SAVE_DATA, "mny=77;").succeeded());
}

TEST_F(SessionTest, RubbishEndsTheSession)
{
    session.emplace(realm, accounts);
    EXPECT_FALSE(session->receive("GET / HTTP/1.1\r\n\r\n"));
    session.emplace(realm, accounts);
    EXPECT_FALSE(send(ToolMobile::PlayerConnect{})) << "before the handshake";
    link();
    // Properly encrypted and framed after a full handshake, so it is the content that is refused.
    EXPECT_FALSE(sendBody(ToolMobile::PlayerConnect::kId, hex("01000000 ff")));
}

TEST_F(SessionTest, TheMonthCardPaysOnceADayAfterTheLoadAnswer)
{
    const int numid = logIn("box");
    accounts.grantMonthCard(numid);

    const std::string paidOnce = PlayerGameData{.gold = server::kMonthCardDailyGold}.toText();
    EXPECT_EQ(ask(REPORT_ACTION_GET_DATA).text2, paidOnce);
    const auto gift = next<ToolMobile::NoticeAward>();
    EXPECT_EQ(std::tie(gift.type, gift.value3, gift.text1, gift.text2),
              std::tuple(104, server::kMonthCardDailyGold, "29", "YueKaTodaySend"));

    // A second load on the same day brings no further gold and no notice.
    EXPECT_EQ(ask(REPORT_ACTION_GET_DATA).text2, paidOnce);
    EXPECT_EQ(session->outbox, "");

    // Each grant covers 30 days. The first pays today and leaves 29; a second on the same day adds
    // 30, so the last paid day is today + 59, with 0 left. The days skipped in between pay
    // nothing, hence two payments in all.
    const int today = server::Accounts::today();
    accounts.grantMonthCard(numid);
    EXPECT_EQ(accounts.payMonthCard(numid, today + 59), 0);
    EXPECT_EQ(accounts.payMonthCard(numid, today + 60), std::nullopt);
    EXPECT_EQ(accounts.load(numid).gold, 2 * server::kMonthCardDailyGold);
}
