#include "net/CPTLogic.h"

#include "CellManager/Deployment.h"
#include "engine/core/Log.h"
#include "platform/CryptoFunc.h"

namespace quxanta {

using namespace Protocol::V10;

bool CPTLogic::linkGSL(const std::string& host, int port)
{
    if (host.empty() || port == 0 || !loadPacketSecrets()) {
        announce(GSL_LINK_FAILED);
        return false;
    }
    InitSocket();
    LinkSocket(host, port);
    return true;
}

void CPTLogic::cancelLinkGSL()
{
    RestSocketData();
    setLinkState(GSL_LINK_LOST);
}

void CPTLogic::setLoginState(LoginState state)
{
    state == LOGIN_OK ? registerHeartBeatScheduler() : unregisterHeartBeatScheduler();
}

bool CPTLogic::loadPacketSecrets()
{
    const auto setting = [](const char* name) { return CryptoFunc::fromHex(Deployment::get(name)).value_or(""); };
    const std::string key = setting("PACKET_KEY");
    const std::string packetIv = setting("PACKET_IV");
    if (!CPXEncryption().SetAesKey(key) || packetIv.size() != CPXEncryption::kIvSize) {
        vela2d::log("no link can be made: Deployment.xml has no usable PACKET_KEY and PACKET_IV");
        return false;
    }
    SetPacketSecrets(key, packetIv);
    return true;
}

void CPTLogic::RestSocketData()
{
    ExitSocket();
    setAppID(0);
    setLoginState(LOGIN_NONE);
}

void CPTLogic::announce(GslLinkState state)
{
    setLinkState(state);
    linkStateListeners.notify(state);
}

void CPTLogic::OnLinkStatus(GslLinkState state)
{
    if (state == GSL_LINK_OK)
        return reqEncryptVer();
    RestSocketData();
    announce(state);
}

void CPTLogic::OnReceivePacket(short id, std::span<char> bytes)
{
    OnPacketDecrypt(bytes);
    const std::string_view body(bytes.data(), bytes.size());
    switch (id) {
    case CMDT_ENCRYPTVER: OnPrintProtocol("[TRY]Protocol::V10::CMDT_ENCRYPTVER", id, body); break;
    case CMDT_CHECKACT: OnPrintProtocol("[TRY]Protocol::V10::CMDT_CHECKACT", id, body); break;
    case Encrypt::CMDT_RESPKEY: OnPrintProtocol("[TRY]Protocol::V10::Encrypt::CMDT_RESPKEY", id, body); break;
    default: return onPacketDefault(id, body);
    }
    wire::dispatch<EncryptVer, CheckAct, Encrypt::RespKey>(id, body, [this](const auto& answer) { onAnswer(answer); });
}

void CPTLogic::reqEncryptVer()
{
    cipher.SetDefaultAesKey();
    Send(EncryptVer{OnEncryptVersion()});
}

void CPTLogic::onAnswer(const EncryptVer& answer)
{
    if (answer.version == OnEncryptVersion())
        Send(Encrypt::ReqKey{});
    else
        OnLinkStatus(GSL_LINK_FAILED);
}

void CPTLogic::onAnswer(const Encrypt::RespKey& answer)
{
    cipher.SetAesKey(answer.key);
    announce(GSL_LINK_OK);
}

} // namespace quxanta
