#include "server/Session.h"

#include "engine/core/Log.h"
#include "platform/SysFunc.h"
#include "server/Catalogue.h"
#include "server/Listener.h"
#include "server/Secrets.h"

#include <fmt/format.h>

namespace server {
namespace {

using namespace Protocol::V10;

constexpr int kRefused = 1;

std::string toGbk(std::string_view text)
{
    return quxanta::SysFunc::UTF_8ToGB_18030_2000(text);
}

Version versionOf(std::string_view content)
{
    return {CPXEncryption::Md5Data(content)};
}

void report(const DatabaseError& error)
{
    vela2d::logTagged("server", "database: {}", error.what());
}

} // namespace

Session::Session(const Realm& realm, Accounts& accounts) : realm(realm), accounts(accounts), cipher(realm.packetKey) {}

bool Session::receive(std::string_view bytes)
{
    inbox += bytes;
    while (inbox.size() >= wire::kHeaderSize) {
        const wire::Header header = wire::readHeader(inbox);
        if (header.bodyLength > wire::kMaxSentBody)
            return false;
        if (inbox.size() < wire::kHeaderSize + header.bodyLength)
            break;
        std::string body = inbox.substr(wire::kHeaderSize, header.bodyLength);
        inbox.erase(0, wire::kHeaderSize + body.size());
        if (!cipher.Decrypt(body, realm.packetIv) || !understand(header.id, body))
            return false;
    }
    return true;
}

bool Session::understand(int id, std::string_view body)
{
    // A request before the login has nobody to act for. Our game holds its saves until then, but a client that does
    // not is ignored rather than dropped.
    if (id == ToolMobile::ReportAction::kId && !numid)
        return true;

    const auto reply = [this](const auto& message) { answer(message); };
    if (stage == Stage::AwaitingVersion)
        return wire::dispatch<EncryptVer>(id, body, reply);
    if (stage == Stage::AwaitingKeyRequest)
        return wire::dispatch<Encrypt::ReqKey>(id, body, reply);
    return wire::dispatch<CheckAct, ToolMobile::PlayerConnect, ToolMobile::ReqListParam, ToolMobile::ReportAction>(
        id, body, reply);
}

void Session::answer(const EncryptVer& request)
{
    send(EncryptVer{EncryptVer::kCurrent});
    if (request.version == EncryptVer::kCurrent)
        stage = Stage::AwaitingKeyRequest;
}

void Session::answer(const Encrypt::ReqKey&)
{
    const std::string key = randomBytes(Encrypt::RespKey::kMaxKeySize);
    send(Encrypt::RespKey{key});
    cipher.SetAesKey(key);
    stage = Stage::Linked;
}

void Session::answer(const CheckAct& heartbeat)
{
    send(heartbeat);
}

void Session::answer(const ToolMobile::PlayerConnect& login)
{
    using ToolMobile::PlayerData;
    numid.reset();
    // Accounts belong to devices here. There are none with a name and a password.
    if (!login.account.empty())
        return send(PlayerData{{}, PlayerData::kInvalidAccount});
    try {
        const Account account = accounts.logIn(login.deviceId);
        send(PlayerData{{.numid = account.numid,
                         .userId = account.userId,
                         .nickName = toGbk(account.nickName),
                         .wealth = accounts.load(account.numid).gold}});
        numid = account.numid;
    } catch (const DatabaseError& error) {
        report(error);
        send(PlayerData{{}, PlayerData::kDatabaseError});
    }
}

void Session::answer(const ToolMobile::ReqListParam& held)
{
    const ToolMobile::RespGSLList servers{{{1, kLoopback, static_cast<std::uint16_t>(realm.port)}}};
    const std::string config = toGbk(realm.appConfig);
    const ToolMobile::RespListFinishGame current{.gslVersion = versionOf(wire::encode(servers)),
                                                 .configVersion = versionOf(config)};
    if (held.gslVersion != current.gslVersion)
        send(servers);
    if (held.configVersion != current.configVersion) {
        constexpr std::size_t kPiece = ToolMobile::RespAppConfig::kMaxPiece;
        for (std::size_t from = 0; from < config.size(); from += kPiece)
            send(ToolMobile::RespAppConfig{config.substr(from, kPiece)});
        send(ToolMobile::RespAppConfigFinish{});
    }
    send(current);
}

void Session::answer(const ToolMobile::ReportAction& request)
{
    const NoticeAward refusal{.type = static_cast<std::uint8_t>(request.action), .value3 = kRefused};
    try {
        switch (request.action) {
        case REPORT_ACTION_STORE_LIST: return sendProducts();
        case REPORT_ACTION_SAVE_DATA: return saveRecord(request.text);
        case REPORT_ACTION_GET_DATA: return sendRecord();
        default: return notify(refusal);
        }
    } catch (const DatabaseError& error) {
        report(error);
        notify(refusal);
    }
}

void Session::sendProducts()
{
    notify({.type = REPORT_ACTION_STORE_LIST, .text1 = "Rep_ProductList_Start"});
    for (const Offer& offer : kCatalogue)
        notify({.type = REPORT_ACTION_STORE_LIST,
                .count = 2,
                .firstValues = {offer.yuan, offer.id},
                .secondValues = {offer.gold},
                .text1 = fmt::format("{}|{}", offer.name, offer.description),
                .text2 = fmt::format("{0}|{0}", offer.code)});
    notify({.type = REPORT_ACTION_STORE_LIST, .text1 = "Rep_ProductList_End"});
}

void Session::saveRecord(std::string_view text)
{
    PlayerGameData record = accounts.load(*numid);
    record.readText(text);
    if (record.toText().size() > ToolMobile::NoticeAward::kMaxText2)
        return notify({.type = REPORT_ACTION_SAVE_DATA, .value3 = kRefused});
    accounts.save(*numid, record);
    notify({.type = REPORT_ACTION_SAVE_DATA, .text2 = record.toText()});
}

void Session::sendRecord()
{
    const std::optional<int> daysLeft = accounts.payMonthCard(*numid);
    notify({.type = REPORT_ACTION_GET_DATA, .text2 = accounts.load(*numid).toText()});
    if (daysLeft)
        notify({.type = REPORT_ACTION_MONTH_CARD_AWARD,
                .value3 = kMonthCardDailyGold,
                .text1 = std::to_string(*daysLeft),
                .text2 = NoticeAward::kMonthCardPaidToday});
}

template <class Message>
void Session::send(const Message& message)
{
    std::string body = wire::encode(message);
    cipher.Encrypt(body, realm.packetIv);
    outbox += wire::frame(Message::kId, 0, body);
}

void Session::notify(const NoticeAward& notice)
{
    ToolMobile::NoticeAward message{notice};
    message.text1 = toGbk(message.text1);
    send(message);
}

} // namespace server
