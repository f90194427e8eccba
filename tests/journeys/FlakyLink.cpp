/*
 * Relays bytes between the game and a test server, so that a test can delay or cut the connection.
 * The constructor puts the link's own port into the device's configuration, and passFrame then
 * does the work once per frame: accept a caller, apply a cut or a delay, or pass bytes on. One
 * call is held at a time, and a new caller replaces it.
 */
#include "journeys/FlakyLink.h"

#include "CellManager/Settings.h"
#include "support/PluginSide.h"

#include <poll.h>

#include <array>

namespace {

constexpr const char* kDeviceFile = "QXConfig.xml";
constexpr const char* kPortKey = "GSL_PORT";
/// Some requests are never answered.
constexpr int kPatienceMilliseconds = 300;

quxanta::Settings deviceSettingsIn(const std::string& folder)
{
    return quxanta::Settings::read(folder + '/' + kDeviceFile).value();
}

void await(const Socket& socket, short event)
{
    pollfd watched{.fd = socket.GetDescriptor(), .events = event};
    ::poll(&watched, 1, kPatienceMilliseconds);
}

/// How many bytes went across; nothing once the sender has hung up.
std::optional<ssize_t> forward(Socket& from, Socket& to)
{
    std::array<char, 4096> bytes;
    const ssize_t count = from.Recv(bytes);
    if (count > 0)
        return to.Send({bytes.data(), static_cast<std::size_t>(count)});
    return count < 0 && Socket::IsTransientError() ? std::optional(0) : std::nullopt;
}

} // namespace

FlakyLink::FlakyLink(const support::TempDir& config)
{
    // Must come before the file is rewritten, or the link would read its own port and connect to
    // itself.
    leadTo(config.path());
    auto settings = deviceSettingsIn(config.path()).values;
    settings[kPortKey] = std::to_string(listener.port());
    config.write(kDeviceFile, support::settingsXml({settings.begin(), settings.end()}));
    timers.everyFrame("pass", [this](float) { passFrame(); });
}

void FlakyLink::leadTo(const std::string& serverConfigFolder)
{
    serverPort = deviceSettingsIn(serverConfigFolder).number(kPortKey);
}

void FlakyLink::passFrame()
{
    if (auto caller = listener.accept())
        connect(std::move(*caller));
    if (framesCut > 0) {
        --framesCut;
        call.reset();
    }
    if (framesDelayed > 0) {
        --framesDelayed;
    } else if (call) {
        const auto asked = forward(call->game, call->server);
        if (asked > 0)
            await(call->server, POLLIN);
        // An empty result means that a side hung up and ends the call; a count of 0 only means
        // that nothing was waiting.
        if (!asked || !forward(call->server, call->game))
            call.reset();
    }
}

void FlakyLink::connect(Socket game)
{
    Socket server;
    server.Init();
    server.Connect(server::kLoopback, serverPort);
    await(server, POLLOUT);
    call.emplace(Call{std::move(game), std::move(server)});
}
