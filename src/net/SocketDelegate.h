#pragma once

#include "engine/core/Timers.h"
#include "net/BufferBlock.h"
#include "net/LinkState.h"
#include "net/Socket.h"
#include "net/wire/Message.h"
#include "platform/CPXEncryption.h"

#include <ctime>
#include <list>
#include <optional>

namespace quxanta {
class ProtocolLogic;
}

/// The packet pump. It connects, looks at the socket once a frame without ever waiting, cuts what arrives into packets
/// and watches the link with a heartbeat. What the packets mean is left to the class that derives from it.
class SocketDelegate {
public:
    virtual ~SocketDelegate() = default;

    /// Where the application id, the timings and the link state come from.
    void SetPTLogic(quxanta::ProtocolLogic* protocolLogic) { logic = protocolLogic; }
    /// The default key and the IV that the server shares.
    void SetPacketSecrets(std::string defaultKey, std::string packetIv);

    void InitSocket();
    /// False when connecting fails at once; the link has then been reported lost.
    bool LinkSocket(const std::string& host, int port);
    /// Ends the link without a word. A packet's handler may call it.
    void ExitSocket();

    ConnectStatus GetConnectStatus() const { return status; }
    void SetConnectStatus(ConnectStatus newStatus) { status = newStatus; }

    /// Without a connection, or with a body that is too long, nothing is sent.
    void Send(int id, std::string_view body);
    template <class Message>
    void Send(const Message& message)
    {
        Send(Message::kId, wire::encode(message));
    }

    /// Takes in bytes from the server, and hands on every packet that they complete.
    void Consume(std::string_view bytes);

protected:
    /// `GSL_LINK_OK` here means that the socket has connected.
    virtual void OnLinkStatus(GslLinkState /*state*/) {}
    /// The body is still enciphered.
    virtual void OnReceivePacket(short /*id*/, std::span<char> /*body*/) {}
    /// A place to trace the link from.
    virtual void OnPrintProtocol(std::string_view /*what*/, short /*id*/, std::string_view /*body*/) {}
    virtual std::uint32_t OnEncryptVersion() const;

    void OnPacketEncrypt(std::span<char> body) const { cipher.Encrypt(body, iv); }
    void OnPacketDecrypt(std::span<char> body) const { cipher.Decrypt(body, iv); }

    void registerHeartBeatScheduler();
    void unregisterHeartBeatScheduler();
    void OnHeartBeatAnswered();

    CPXEncryption cipher;

private:
    struct PACKET {
        short id = 0;
        std::string body;
    };

    /// In whole seconds of the wall clock; 0 is never.
    struct HeartBeat {
        std::time_t sent = 0;
        std::time_t answered = 0;
        bool outstanding = false;
    };

    void registerSocketScheduler();
    void unregisterSocketScheduler();
    void update(float seconds);
    void pollConnect(float seconds);
    void flush();
    void Recv();
    void endLink(ConnectStatus reason, GslLinkState state);

    void BuildReadyPackets();
    void ParseReadyPackets();
    void PushReadyPacket(short id, std::string_view body);
    void ReleasePackets();

    void SendHeartBeat();
    bool isHeartBeatOverdue() const;

    quxanta::ProtocolLogic* logic = nullptr;
    std::string iv;
    std::optional<Socket> socket;
    ConnectStatus status = ConnectStatus::Idle;
    double connectClock = 0;
    HeartBeat heartBeat;

    std::string unsent;
    BufferBlock received;
    std::list<PACKET> readyPackets;
    std::list<PACKET> sleepPackets; ///< Spent ones, whose memory the next packets reuse.
    vela2d::Timers timers;
};
