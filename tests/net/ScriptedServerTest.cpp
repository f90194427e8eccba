/*
 * Puts the game on a real loopback socket and lets the test act as its server, from the handshake
 * to single notices. The constructor writes config files that lead the game to the listener's
 * port, and records link states and packets as the game announces them. For each link accept()
 * comes first, then shakeHands(), then the login; answerLogin() does all three, and linkUp() and
 * logIn() also make the game begin. Bytes from the game gather in inbox, from which read() takes
 * and deciphers one packet, while say() enciphers one and waits until it is handled.
 */
#include "net/ScriptedServerTest.h"

#include "app/Wiring.h"
#include "net/CellLogin.h"
#include "net/TransmitLogin.h"
#include "server/ConfigFiles.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

#include <thread>

namespace {

// Those of the published AES-256 examples, so that enciphered bytes can be worked out by hand.
constexpr const char* kKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr const char* kIv = "000102030405060708090a0b0c0d0e0f";
// Must differ from the ids that tests pass to say(), or the wait there could end before the marker
// has come.
constexpr int kMarker = 9999;

} // namespace

void PrintTo(const ScriptedServerTest::Packet& packet, std::ostream* out)
{
    const std::vector<std::uint8_t> bytes(packet.body.begin(), packet.body.end());
    *out << fmt::format("{} for {}: {:02x}", packet.id, packet.appId, fmt::join(bytes, ""));
}

ScriptedServerTest::ScriptedServerTest() : cipher(hex(kKey))
{
    server::ConfigFiles{
        .device = {{"GSL_IP", "localhost"}, {"GSL_PORT", std::to_string(port)}, {"GAME_ID", "3"}, {"PAY_SDK_ID", "25"}},
        .channels = {{"CHANNEL_TYPE", "9"}},
        .deployment = {{"PACKET_KEY", kKey}, {"PACKET_IV", kIv}, {"AUTO_LOGIN_ACCOUNT", "12345678"}}}
        .write(config.path());

    wireFolders();
    vela2d::Node* root = runEmptyScene();
    quxanta::UIManager::getInstance()->setSceneRoot(root);
    Tv::TvControl::getInstance()->CheckAllNodes(root);

    link().addLinkStateDelegate(this, [this](GslLinkState state) { states.push_back(state); });
    link().addProtocolDelegate(this, [this](int id, std::string_view body) {
        heard.push_back({id, std::string(body)});
    });
}

// Lengths below 255 take one byte; longer ones take ff and two bytes, low byte first. So 500 bytes
// begin with ff f4 01.
std::string ScriptedServerTest::text(const std::string& bytes)
{
    const std::string length = number(static_cast<int>(bytes.size()));
    return (bytes.size() < 255 ? length.substr(0, 1) : "\xff" + length.substr(0, 2)) + bytes;
}

std::string ScriptedServerTest::number(int value)
{
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

std::string ScriptedServerTest::box()
{
    if (!shown("KW_MESSAGE_BOX_TITLE"))
        return {};
    return textOf("KW_MESSAGE_BOX_TITLE") + ":" + textOf("KW_MESSAGE_BOX_MESSAGE");
}

void ScriptedServerTest::accept()
{
    ASSERT_TRUE(waitUntil([&] {
        auto caller = listener->accept();
        if (caller)
            client.emplace(std::move(*caller));
        return caller.has_value();
    }));
    // Bytes of the former link must not be read as the new one's, and the cipher was left on that
    // link's session key, which the new handshake does not start with.
    inbox.clear();
    cipher.Reset();
}

void ScriptedServerTest::shakeHands(const std::string& key)
{
    EXPECT_EQ(read(), (Packet{1, number(1)}));
    writeRaw(framed(1, number(1)));
    EXPECT_EQ(read(), (Packet{11}));
    writeRaw(framed(12, text(key)));
    // The packet that carries the key is itself still under the old key, so the switch comes after
    // it is written.
    cipher.SetAesKey(key);
    EXPECT_TRUE(waitForState(GSL_LINK_OK));
}

void ScriptedServerTest::answerLogin(int numid)
{
    accept();
    shakeHands();
    EXPECT_EQ(read().id, 12001);
    say(12002, loginAnswer(0, numid));
    runFrames(2);
}

void ScriptedServerTest::linkUp()
{
    link().cancelLinkGSL();
    link().linkGSL(server::kLoopback, port);
    accept();
    shakeHands();
}

void ScriptedServerTest::logIn(int numid)
{
    quxanta::TransmitLogin::getInstance()->startAsDevice();
    answerLogin(numid);
    EXPECT_TRUE(quxanta::CellLogin::getInstance()->isLoggedIn());
}

std::string ScriptedServerTest::readRaw(std::size_t count)
{
    // isQuiet() is called first because it moves what has arrived into inbox. On a timeout the
    // resize below fills up with zeros, so callers still get the size they asked for.
    EXPECT_TRUE(waitUntil([&] { return !isQuiet() && inbox.size() >= count; }, 5)) << "the game has sent too little";
    std::string bytes = inbox.substr(0, count);
    inbox.erase(0, count);
    bytes.resize(count);
    return bytes;
}

ScriptedServerTest::Packet ScriptedServerTest::read()
{
    const wire::Header header = wire::readHeader(readRaw(8));
    Packet packet{header.id, header.bodyLength ? readRaw(header.bodyLength) : "", static_cast<int>(header.appId)};
    cipher.Decrypt(packet.body, hex(kIv));
    return packet;
}

// The first word holds the body's length in its low half and the id in its high half: a body of 4
// bytes with id 12 gives 04 00 0c 00. The body is a copy because it is enciphered in place.
std::string ScriptedServerTest::framed(int id, std::string body) const
{
    cipher.Encrypt(body, hex(kIv));
    const std::string zeroWord(body.empty() ? 2 : 0, '\0');
    return zeroWord + number(static_cast<int>(body.size()) | id << 16) + number(0) + body;
}

void ScriptedServerTest::writeRaw(std::string bytes)
{
    EXPECT_TRUE(waitUntil([&] {
        client->Flush(bytes);
        return bytes.empty();
    }));
}

void ScriptedServerTest::say(int id, const std::string& body)
{
    heard.clear();
    // The link keeps the order of packets, so once the marker is heard, the body before it has
    // been handled. Clearing heard first keeps the marker of an earlier call from ending the wait.
    writeRaw(framed(id, body) + framed(kMarker, "!"));
    EXPECT_TRUE(waitUntil([&] { return !heard.empty() && heard.back().id == kMarker; }, 5));
}

// Runs no frames, so it sees just what the game has sent by now. What it takes from the socket
// stays in inbox for a later read().
bool ScriptedServerTest::isQuiet()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::vector<char> buffer(1 << 16);
    for (ssize_t count = 0; (count = client->Recv(buffer)) > 0;)
        inbox.append(buffer.data(), static_cast<std::size_t>(count));
    return inbox.empty();
}

bool ScriptedServerTest::waitForState(GslLinkState state)
{
    return waitUntil([&] { return link().getLinkState() == state; }, 5);
}

std::string ScriptedServerTest::loginAnswer(int result, int numid)
{
    const std::string head = number(0) + static_cast<char>(result);
    if (result != 0 && result != 6)
        return head + text("no");
    return head + number(numid) + text("u7") + text(hex("d0a1 b3e6")) + hex("02 0b000000 0c000000") +
           hex("0000000001000000 0d00000000000000") + std::string(8 * 4, '\1') +
           text(hex("78563412 cdab efcd 0102 030405060708")) + hex("01 01000000 02000000 03000000");
}

// On the wire text1 comes before text2, the reverse of the parameters. The two pairs are 10, 20
// and 11, 21, all different so that a mixed-up field shows.
std::string ScriptedServerTest::notice(int type, int result, const std::string& text2, const std::string& text1)
{
    return number(0) + static_cast<char>(type) + number(1) + number(2) + number(result) +
           hex("02000000 0a000000 14000000 0b000000 15000000") + text(text1) + text(text2) + number(4);
}
