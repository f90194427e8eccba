/*
 * Checks the link to the game server at the level of bytes, states and time. ScriptedServerTest
 * supplies the listening end and collects state changes in states and delivered packets in heard.
 * Tests either call linkUp() for a finished link or connect() and play the handshake themselves.
 * Frame time paces the heartbeat and the connection time-out, while an unanswered heartbeat is
 * judged by the wall clock, which some tests replace.
 */
#include "engine/core/WallClock.h"
#include "net/CellProtocol.h"
#include "net/ScriptedServerTest.h"

#include <gmock/gmock.h>

#include <sys/socket.h>

using testing::ElementsAre;

namespace {

class Link : public ScriptedServerTest {
protected:
    // Stops before the handshake, so that the test can send its own answers, wrong ones included.
    void connect()
    {
        link().linkGSL(server::kLoopback, port);
        accept();
    }
};

} // namespace

// The key stream begins b7bf3a5d f43989dd 97f0fa97 ebce2f4a under the default key, and 50fe67cc under the server's.
TEST_F(Link, HandshakeAndFirstPacketMatchBytesWorkedOutByHand)
{
    connect();
    // The header is plain: body length 4, packet 1, app 0, low bytes first. The body is the number
    // 1 combined by exclusive or with the key stream: b7 ^ 01 = b6.
    EXPECT_EQ(readRaw(12), hex("0400 0100 00000000 b6bf3a5d"));
    writeRaw(hex("0400 0100 00000000 b6bf3a5d"));
    // Packet 11 has no body. The link asks for the key here and is not up until packet 12 has
    // brought it.
    EXPECT_EQ(readRaw(8), hex("0000 0b00 00000000"));
    EXPECT_EQ(link().getLinkState(), GSL_LINK_NONE);

    // The leading 10 is the length of the 16-byte key.
    writeRaw(framed(12, hex("10 2b7e151628aed2a6abf7158809cf4f3c")));
    ASSERT_TRUE(waitForState(GSL_LINK_OK));
    link().setAppID(0x01020304);
    link().sendPacket(12345, hex("00000001"));
    // 12345 is 0x3039, sent as 3930. The body shows that the new key is in use: cc ^ 01 = cd.
    EXPECT_EQ(readRaw(12), hex("0400 3930 04030201 50fe67cd"));
    EXPECT_THAT(states, ElementsAre(GSL_LINK_OK));
    EXPECT_THAT(heard, ElementsAre()) << "the handshake is the link's own business";
}

TEST_F(Link, AKeyOfAWrongLengthLeavesTheDefaultKeyAndATooLongOneIsDropped)
{
    connect();
    // A key of 33 characters is ignored as if it had not come: the link goes on waiting, and a
    // later packet 12 can still finish the handshake.
    writeRaw(framed(12, text(std::string(33, 'k'))));
    say(500, "still");
    EXPECT_EQ(link().getLinkState(), GSL_LINK_NONE);
    // Five characters are no usable key either, but this one is accepted as an answer: the link
    // comes up and stays with the default key.
    shakeHands("short");
    link().sendPacket(500, "hello");
    EXPECT_EQ(read(), (Packet{500, "hello"}));
}

TEST_F(Link, PacketsArriveWholeAndInOrderHoweverTheyAreCut)
{
    linkUp();
    // The two zero bytes belong to no packet and must be skipped without losing the start of the
    // next header.
    const std::string stream = framed(500, "ab") + hex("0000") + framed(501, "cde") + framed(502, "");
    const std::vector<Packet> packets{{500, "ab"}, {501, "cde"}, {502, ""}};
    for (const char byte : stream) {
        // Holds before the last byte too: a packet must not be delivered while part of it is
        // outstanding.
        EXPECT_LT(heard.size(), packets.size());
        writeRaw({byte});
        runFrames();
    }
    waitUntil([&] { return heard.size() == packets.size(); });
    EXPECT_EQ(std::exchange(heard, {}), packets);

    writeRaw(stream);
    waitUntil([&] { return !heard.empty(); });
    EXPECT_EQ(heard, packets) << "all in one frame";

    // The largest body that is accepted; one byte more costs the link, as the next test shows.
    const std::string largest(16384, 'x');
    say(503, largest);
    EXPECT_TRUE(heard.front().body == largest);
}

TEST_F(Link, EveryWayToLoseItIsReportedOnceAndLinkingAgainWorks)
{
    const std::function<void()> ways[] = {
        [&] { writeRaw(hex("0140 f401 00000000")); }, // a body of 16385 bytes
        [&] { client.reset(); },
        [&] {
            // Eight bytes of header and three of the body. The rest never comes, and the sends
            // that follow go to a closed connection.
            writeRaw(framed(500, "cut short").substr(0, 11));
            client.reset();
            for (int packet = 0; packet < 3; ++packet)
                link().sendPacket(500, "to nobody"); // no SIGPIPE
        },
    };
    for (const auto& lose : ways) {
        linkUp();
        link().setAppID(5);
        // Forgets the GSL_LINK_OK of linking up, so that only the loss is counted.
        states.clear();
        lose();
        EXPECT_TRUE(waitForState(GSL_LINK_LOST));
        // Gives a second report the time to show up.
        runFrames(3);
        EXPECT_THAT(states, ElementsAre(GSL_LINK_LOST));
        EXPECT_EQ(link().getAppID(), 0);
    }
    linkUp();
}

TEST_F(Link, OneThatCannotBeMadeSaysWhy)
{
    link().linkGSL("", 7000);
    // Without a host the link fails inside the call, before a frame has run.
    EXPECT_THAT(std::exchange(states, {}), ElementsAre(GSL_LINK_FAILED));

    connect();
    // The handshake expects the number 1. After a 2 the link fails, and the packet that came in
    // the same write must not reach a handler.
    writeRaw(framed(1, number(2)) + framed(500, "never handled"));
    waitUntil([&] { return !states.empty(); });
    EXPECT_THAT(std::exchange(states, {}), ElementsAre(GSL_LINK_FAILED));
    EXPECT_THAT(heard, ElementsAre());

    listener.reset();
    link().linkGSL(server::kLoopback, port);
    // A refused connection counts as lost, not as failed.
    EXPECT_TRUE(waitForState(GSL_LINK_LOST)) << "refused";
}

TEST_F(Link, ASocketWithAnyPendingErrorHasNotConnected)
{
    Socket caller;
    ASSERT_TRUE(caller.Init());
    caller.Connect(server::kLoopback, port);
    std::optional<Socket> answered;
    ASSERT_TRUE(waitUntil([&] {
        if (auto accepted = listener->accept())
            answered.emplace(std::move(*accepted));
        return answered.has_value();
    }));
    // A linger time of zero makes closing send a reset instead of an orderly end.
    const linger abortive{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(answered->GetDescriptor(), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    answered.reset(); // the caller is left with a reset, which is neither refused nor timed out
    ASSERT_TRUE(waitUntil([&] { return caller.IsReadable(); }));
    EXPECT_EQ(caller.IsConnected(), ConnectStatus::SocketError);
}

TEST_F(Link, ConnectingTimesOutButASilentHandshakeDoesNot)
{
    connect();
    read();
    // Longer than the time-out for connecting, which must have ended once the connection stood.
    runSeconds(31);
    EXPECT_THAT(states, ElementsAre());

    // With its queue full, the listener leaves further callers waiting.
    ::listen(listener->descriptor(), 0);
    std::array<Socket, 3> queue;
    for (Socket& caller : queue)
        caller.Init(), caller.Connect(server::kLoopback, port);
    link().linkGSL(server::kLoopback, port);
    // The time-out lies between 29 and 31 seconds.
    runSeconds(29);
    EXPECT_THAT(states, ElementsAre());
    runSeconds(2);
    EXPECT_THAT(states, ElementsAre(GSL_LINK_FAILED));
}

TEST_F(Link, AHandlerMayEndItWithItsPacketInHand)
{
    linkUp();
    std::string seen;
    link().addProtocolDelegate(&seen, [&](int, std::string_view body) {
        // The body is read after the cancel, so the memory behind it must outlive the link until
        // the handler returns. The second packet, already received, must not be delivered any
        // more.
        link().cancelLinkGSL();
        seen += body;
    });
    writeRaw(framed(500, std::string(100, 'a')) + framed(501, "b"));
    ASSERT_TRUE(waitForState(GSL_LINK_LOST));
    EXPECT_EQ(seen, std::string(100, 'a'));
    EXPECT_THAT(states, ElementsAre(GSL_LINK_OK)) << "nobody is told of a cancel";
}

TEST_F(Link, WhatTheSocketCannotTakeFollowsLaterUncut)
{
    linkUp();
    constexpr int kPackets = 600; // far more than the system buffers
    // With its header of 8 bytes this makes 16384, the most that is sent. The longer packet 499 is
    // dropped whole, so the first one read is a 500.
    const auto bodyOf = [](int packet) { return std::string(16376, static_cast<char>(packet)); };
    link().sendPacket(499, bodyOf(0) + "one byte too many");
    for (int packet = 0; packet < kPackets; ++packet)
        link().sendPacket(500, bodyOf(packet));
    for (int packet = 0; packet < kPackets; ++packet)
        ASSERT_TRUE(read() == (Packet{500, bodyOf(packet)})) << packet;
}

TEST_F(Link, TheHeartbeatCarriesTheRoundTripAndEndsALinkThatStopsAnswering)
{
    std::int64_t now = 1'700'000'000;
    // The clock counts in milliseconds, now in seconds. It moves only when the test changes now,
    // whatever number of frames run.
    vela2d::WallClock::setSource([&] { return now * 1000; });
    linkUp();
    runSeconds(6);
    EXPECT_TRUE(isQuiet()) << "none before the login";

    link().setLoginState(LOGIN_OK);
    runSeconds(5);
    EXPECT_EQ(read(), (Packet{2, hex("0000")}));
    now += 3;
    say(2, hex("0000"));
    runSeconds(5);
    // Each heartbeat reports how long the previous answer took, here 3 seconds.
    EXPECT_EQ(read(), (Packet{2, hex("0300")}));

    // The second heartbeat stays unanswered. No other is sent meanwhile, five seconds are still
    // tolerated, and the sixth ends the link.
    now += 5;
    runSeconds(6);
    EXPECT_TRUE(isQuiet());
    EXPECT_EQ(link().getLinkState(), GSL_LINK_OK);
    now += 1;
    runFrames();
    EXPECT_THAT(states, ElementsAre(GSL_LINK_OK, GSL_LINK_LOST));
    // The source refers to a local variable and must not stay set after the test.
    vela2d::WallClock::setSource({});
}

TEST_F(Link, ACancelledLinksUnansweredHeartbeatDoesNotEndTheNextOne)
{
    linkUp();
    link().setLoginState(LOGIN_OK);
    runSeconds(5);
    EXPECT_EQ(read().id, 2);
    link().cancelLinkGSL();
    // By this clock the old heartbeat is a minute overdue. If cancelling did not forget it, the
    // new link would end at once.
    vela2d::WallClock::setSource([later = vela2d::WallClock::milliseconds() + 60'000] { return later; });
    linkUp();
    EXPECT_THAT(states, ElementsAre(GSL_LINK_OK, GSL_LINK_OK));
}

TEST_F(Link, AProtocolCellHearsAnAnswerInTheFrameOfItsStartAndNoneAfterItsResult)
{
    struct Counter : quxanta::CellProtocol {
        void onReceivePacket(int id, std::string_view) override { packets += id == 500; }
        int packets = 0;
    } cell;
    linkUp();

    // Started again just before an earlier result is delivered, with the answer already waiting.
    vela2d::post([&] { cell.start(); });
    // The result is delivered later, after the start posted above. That late delivery must not
    // stop the cell from hearing the answer that is already waiting.
    cell.success(0);
    writeRaw(framed(500, "at once"));
    say(501, "next");
    EXPECT_EQ(cell.packets, 1);

    // This time nothing starts the cell again, so it must be deaf to the next 500.
    cell.success(0);
    say(500, "too late");
    EXPECT_EQ(cell.packets, 1);
}
