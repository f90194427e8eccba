#pragma once

#include <algorithm>
#include <array>

/// A message as a room server hands it to a plug-in.
class IPacket {
public:
    virtual int getCommandID() const = 0;
    virtual void setCommandID(int id) = 0;
    virtual short getLength() const = 0;
    virtual void setLength(short length) = 0;
    virtual char* getBuffer() = 0;
    virtual short getFreeLength() const = 0;
    virtual char* getFreeBuffer() = 0;
    virtual void reset() = 0;
    virtual ~IPacket() = default;
};

/// A message of up to a kilobyte, with the connection that it belongs to.
class Packet : public IPacket {
public:
    static constexpr short kCapacity = 1024;

    int getCommandID() const override { return commandId; }
    void setCommandID(int id) override { commandId = id; }
    short getLength() const override { return length; }
    void setLength(short newLength) override { length = std::clamp<short>(newLength, 0, kCapacity); }
    char* getBuffer() override { return buffer.data(); }
    short getFreeLength() const override { return kCapacity - length; }
    char* getFreeBuffer() override { return buffer.data() + length; }
    void reset() override { *this = {}; }
    /// 0 outside the buffer.
    virtual char getBuffer(int position) const { return position >= 0 && position < kCapacity ? buffer[position] : 0; }

    void* getGameCon() const { return connection; }
    void setGameCon(void* gameConnection) { connection = gameConnection; }
    /// Marks this as the connection's last message.
    void closeMsg() { closing = true; }
    bool isClosing() const { return closing; }

private:
    int commandId = 0;
    short length = 0;
    std::array<char, kCapacity> buffer{};
    void* connection = nullptr;
    bool closing = false;
};
