#pragma once

#include "net/wire/AccountMessages.h"
#include "net/wire/LinkMessages.h"
#include "net/wire/ListMessages.h"
#include "platform/CPXEncryption.h"
#include "server/Accounts.h"

namespace server {

/// What the server tells every client alike.
struct Realm {
    std::string packetKey; ///< Raw bytes, like the IV.
    std::string packetIv;
    std::string appConfig; ///< "key=value;" pairs in UTF-8: the activity page, an update on offer.
    int port = 0;
};

/// The server's side of one link, from the handshake to the last save: bytes in, bytes out.
class Session {
public:
    Session(const Realm& realm, Accounts& accounts);

    /// Answers every packet that `bytes` complete. False when the client talks rubbish and must go.
    bool receive(std::string_view bytes);

    /// Answers that wait to be sent.
    std::string outbox;

private:
    enum class Stage { AwaitingVersion, AwaitingKeyRequest, Linked };

    bool understand(int id, std::string_view body);
    void answer(const Protocol::V10::EncryptVer& request);
    void answer(const Protocol::V10::Encrypt::ReqKey& request);
    void answer(const Protocol::V10::CheckAct& heartbeat);
    void answer(const ToolMobile::PlayerConnect& login);
    void answer(const ToolMobile::ReqListParam& held);
    void answer(const ToolMobile::ReportAction& report);

    void sendProducts();
    void saveRecord(std::string_view text);
    void sendRecord();

    template <class Message>
    void send(const Message& message);
    void notify(const NoticeAward& notice);

    const Realm& realm;
    Accounts& accounts;
    CPXEncryption cipher;
    std::string inbox;
    Stage stage = Stage::AwaitingVersion;
    std::optional<int> numid; ///< Of the player who has logged in.
};

} // namespace server
