#pragma once

#include "CellManager/Cell.h"
#include "net/ProtocolLogic.h"
#include "net/wire/Message.h"

#include <string_view>

namespace quxanta {

/// A cell that hears the game server's packets from its start until its result is delivered.
class CellProtocol : public Cell {
public:
    ~CellProtocol() override { ProtocolLogic::getInstance()->removeProtocolDelegate(this); }

    /// Listens at once: an answer may be read later in this very frame.
    void start() override;
    void success(int value) override;
    void fail(int value) override;

    virtual void onReceivePacket(int /*id*/, std::string_view /*body*/) {}

protected:
    /// Sends a request and listens for its answer.
    template <class Message>
    void request(const Message& message)
    {
        CellProtocol::start();
        ProtocolLogic::getInstance()->sendPacket(Message::kId, wire::encode(message));
    }

private:
    void unsubscribe() override;

    bool waiting = false; ///< Started, and has not reported since.
};

} // namespace quxanta
