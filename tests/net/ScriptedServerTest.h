#pragma once

#include "net/ProtocolLogic.h"
#include "platform/CPXEncryption.h"
#include "server/Listener.h"
#include "support/GameTest.h"
#include "support/Hex.h"

using support::hex;

/// The game on a real socket, with the test as its server. Bodies are given and taken as plain bytes, written by hand.
class ScriptedServerTest : public support::GameTest {
public:
    struct Packet {
        int id = 0;
        std::string body;
        int appId = 0;

        bool operator==(const Packet&) const = default;
        friend void PrintTo(const Packet& packet, std::ostream* out);
    };

protected:
    ScriptedServerTest();

    static quxanta::ProtocolLogic& link() { return *quxanta::ProtocolLogic::getInstance(); }
    /// A length-prefixed string, and a 32-bit number.
    static std::string text(const std::string& bytes);
    static std::string number(int value);
    /// The text of the message box in front, after its title and a colon; empty when there is none.
    static std::string box();

    /// The steps of a link, as the server sees them. Each runs frames until the game has done its part.
    void accept();
    void shakeHands(const std::string& key = std::string(16, 's'));
    void answerLogin(int numid = 7);
    /// Each makes the game begin, and plays the server's steps.
    void linkUp();
    void logIn(int numid = 7);

    std::string readRaw(std::size_t count);
    Packet read();
    std::string framed(int id, std::string body) const;
    void writeRaw(std::string bytes);
    /// Returns when the game has handled the packet, and all before it.
    void say(int id, const std::string& body);
    /// Whether the game has sent nothing that the test has not read.
    bool isQuiet();
    bool waitForState(GslLinkState state);

    static std::string loginAnswer(int result, int numid = 7);
    static std::string notice(int type, int result, const std::string& text2, const std::string& text1 = {});

    std::optional<server::Listener> listener{std::in_place};
    const int port = listener->port();
    std::optional<Socket> client;
    std::vector<GslLinkState> states; ///< All that the link has announced,
    std::vector<Packet> heard;        ///< and all that it has handed on.

private:
    CPXEncryption cipher;
    std::string inbox;
};
