/*
 * Drives one socket from a per-frame timer: update finishes a pending connect, sends what waits,
 * reads once and checks the heartbeat. Bytes read pass through Consume into a buffer, are cut into
 * packets and reach OnReceivePacket one by one. Outgoing bodies are framed, enciphered and queued
 * in unsent. InitSocket has to come before LinkSocket, which fails without a socket object. A link
 * that fails goes through endLink, which tears it down before telling the derived class.
 */
#include "net/SocketDelegate.h"

#include "engine/core/WallClock.h"
#include "net/ProtocolLogic.h"
#include "net/wire/LinkMessages.h"

#include <cerrno>

using vela2d::WallClock;

namespace {

constexpr const char* kPollKey = "update";
constexpr const char* kHeartBeatKey = "SendHeartBeat";
constexpr std::time_t kHeartBeatPatience = 5;
constexpr std::size_t kMaxReadPerFrame = 2048;
/// A server may put this before a header.
constexpr std::string_view kZeroWord{"\0\0", 2};

} // namespace

void SocketDelegate::SetPacketSecrets(std::string defaultKey, std::string packetIv)
{
    cipher = CPXEncryption(std::move(defaultKey));
    iv = std::move(packetIv);
}

void SocketDelegate::InitSocket()
{
    ExitSocket();
    socket.emplace();
    // Half a packet left over from the last link would otherwise be read as the start of this
    // one's stream.
    received.Clean();
}

bool SocketDelegate::LinkSocket(const std::string& host, int port)
{
    const bool underWay = socket && socket->Init() && (socket->Connect(host, port) == 0 || errno == EINPROGRESS);
    if (!underWay) {
        endLink(ConnectStatus::SocketError, GSL_LINK_LOST);
        return false;
    }
    status = ConnectStatus::Connecting;
    registerSocketScheduler();
    return true;
}

void SocketDelegate::ExitSocket()
{
    unregisterSocketScheduler();
    unregisterHeartBeatScheduler();
    heartBeat = {}; // or the next link would be blamed for this one's silence
    ReleasePackets();
    unsent.clear();
    socket.reset();
}

void SocketDelegate::endLink(ConnectStatus reason, GslLinkState state)
{
    // The callback comes last because it may start a new link: setting the status or cancelling
    // the timers after it would undo that.
    status = reason;
    ExitSocket();
    OnLinkStatus(state);
}

std::uint32_t SocketDelegate::OnEncryptVersion() const
{
    return Protocol::V10::EncryptVer::kCurrent;
}

void SocketDelegate::registerSocketScheduler()
{
    connectClock = 0;
    unregisterSocketScheduler();
    timers.everyFrame(kPollKey, [this](float seconds) { update(seconds); });
}

void SocketDelegate::unregisterSocketScheduler()
{
    timers.cancel(kPollKey);
}

void SocketDelegate::update(float seconds)
{
    if (status == ConnectStatus::Connecting)
        pollConnect(seconds);
    // pollConnect may just have ended the link and dropped the socket, which is why flush and the
    // read below test for one.
    flush();
    if (socket && socket->IsReadable())
        Recv();
    // Checked after the read, so that an answer handled in this frame still counts, even when the
    // frame came late.
    if (isHeartBeatOverdue())
        endLink(ConnectStatus::Idle, GSL_LINK_LOST);
}

void SocketDelegate::pollConnect(float seconds)
{
    connectClock += seconds;
    const ConnectStatus progress = socket->IsConnected();
    if (progress == ConnectStatus::Connected) {
        status = progress;
        OnLinkStatus(GSL_LINK_OK);
    } else if (progress == ConnectStatus::SocketError) {
        endLink(progress, GSL_LINK_LOST);
    } else if (logic && connectClock >= logic->getSocketConnectOutTime()) {
        // The clock adds up frame times from registration; with the default limit of 30 the
        // attempt ends on the first frame that brings it to 30 seconds. Without a logic there is
        // no limit.
        endLink(ConnectStatus::TimedOut, GSL_LINK_FAILED);
    }
}

void SocketDelegate::Send(int id, std::string_view body)
{
    if (!socket || status != ConnectStatus::Connected || body.size() > wire::kMaxSentBody)
        return;
    std::string packet = wire::frame(id, logic ? logic->getAppID() : 0, body);
    OnPacketEncrypt(std::span(packet).subspan(wire::kHeaderSize));
    // New packets go behind whatever an earlier partial send left, which keeps the byte stream in
    // order.
    unsent += packet;
    flush();
}

void SocketDelegate::flush()
{
    if (socket)
        socket->Flush(unsent);
}

void SocketDelegate::Recv()
{
    std::array<char, kMaxReadPerFrame> buffer;
    const ssize_t count = socket->Recv(buffer);
    // A read of 0 from a readable socket means that the peer has closed its side. A transient
    // error leaves the link alone, and bytes beyond the buffer's 2048 wait for the next frame.
    if (count > 0)
        Consume({buffer.data(), static_cast<std::size_t>(count)});
    else if (count == 0 || !Socket::IsTransientError())
        endLink(ConnectStatus::SocketError, GSL_LINK_LOST);
}

void SocketDelegate::Consume(std::string_view bytes)
{
    received.Insert(bytes);
    BuildReadyPackets();
    ParseReadyPackets();
}

void SocketDelegate::BuildReadyPackets()
{
    while (true) {
        // The zero word is only looked past here, not removed. If the packet is still incomplete,
        // the buffer stays as it was and the next call works out the same skip again.
        const std::size_t skipped = received.Front().starts_with(kZeroWord) ? kZeroWord.size() : 0;
        const std::string_view packet = received.Front().substr(skipped);
        if (packet.size() < wire::kHeaderSize)
            return;
        const wire::Header header = wire::readHeader(packet);
        // An oversized length ends the link instead of waiting for that many bytes. Packets cut
        // earlier in this loop but not yet handled are dropped with it.
        if (header.bodyLength > wire::kMaxReceivedBody)
            return endLink(ConnectStatus::SocketError, GSL_LINK_LOST);
        if (packet.size() < wire::kHeaderSize + header.bodyLength)
            return;
        PushReadyPacket(header.id, packet.substr(wire::kHeaderSize, header.bodyLength));
        // The packet is a view into this buffer, so the shift has to follow the copy that
        // PushReadyPacket makes.
        received.Shift(skipped + wire::kHeaderSize + header.bodyLength);
    }
}

void SocketDelegate::PushReadyPacket(short id, std::string_view body)
{
    if (sleepPackets.empty())
        sleepPackets.emplace_back();
    sleepPackets.front().id = id;
    sleepPackets.front().body = body;
    readyPackets.splice(readyPackets.end(), sleepPackets, sleepPackets.begin());
}

void SocketDelegate::ParseReadyPackets()
{
    while (!readyPackets.empty()) {
        // The packet is in neither pool while its handler runs, which may end the link and empty both.
        std::list<PACKET> inHand;
        inHand.splice(inHand.end(), readyPackets, readyPackets.begin());
        OnReceivePacket(inHand.front().id, inHand.front().body);
        sleepPackets.splice(sleepPackets.end(), inHand);
    }
}

void SocketDelegate::ReleasePackets()
{
    readyPackets.clear();
    sleepPackets.clear();
}

void SocketDelegate::registerHeartBeatScheduler()
{
    // SendHeartBeat uses the logic without testing it, so no timer is started without one.
    if (!logic)
        return;
    heartBeat = {};
    unregisterHeartBeatScheduler();
    timers.repeat(kHeartBeatKey, static_cast<float>(logic->getSendHeartBeatTime()), [this] { SendHeartBeat(); });
}

void SocketDelegate::unregisterHeartBeatScheduler()
{
    timers.cancel(kHeartBeatKey);
}

void SocketDelegate::SendHeartBeat()
{
    // An unanswered beat holds back the next one, so that sent keeps the time from which the
    // overdue check measures.
    if (heartBeat.outstanding || logic->getLinkState() != GSL_LINK_OK)
        return;
    // Worked out before sent is overwritten. The first beat reports 0; after one sent at 1000 and
    // answered at 1002, the next reports 2.
    const std::time_t roundTrip = heartBeat.answered > 0 ? heartBeat.answered - heartBeat.sent : heartBeat.sent;
    heartBeat.sent = WallClock::seconds();
    heartBeat.outstanding = true;
    Send(Protocol::V10::CheckAct{static_cast<std::int16_t>(roundTrip)});
}

void SocketDelegate::OnHeartBeatAnswered()
{
    heartBeat.answered = WallClock::seconds();
    heartBeat.outstanding = false;
}

bool SocketDelegate::isHeartBeatOverdue() const
{
    // The comparison is strict and in whole seconds: a beat sent at 1000 is still in time at 1005
    // and overdue at 1006.
    return heartBeat.outstanding && status == ConnectStatus::Connected &&
           WallClock::seconds() - heartBeat.sent > kHeartBeatPatience;
}
