#include "net/CellLogin.h"

#include "channels/CDataCollect.h"
#include "net/wire/AccountMessages.h"
#include "platform/SysFunc.h"

#include <fmt/format.h>

#include <numeric>

namespace quxanta {
namespace {

using ToolMobile::PlayerData;

/// For the results 1 to 9.
constexpr std::array kErrorTexts{
    "无效帐号(1).",
    "密码错误(2).",
    "session失效(3).",
    "数据库异常(4).",
    "没有游戏数据(5).",
    "更新roomid失败(6).",
    "登录类型出错(7).",
    "游戏版本是老版本,提示更新(8).",
    "游戏版本失效,必须更新(9).",
};

std::string formatGuid(std::string bytes)
{
    bytes.resize(PlayerData::kGuidSize);
    std::uint32_t first = 0;
    std::uint16_t second = 0;
    std::uint16_t third = 0;
    std::array<std::uint8_t, 2> fourth{};
    std::array<std::uint8_t, 6> fifth{};
    bistream in(bytes);
    wire::Reader{in}(first, second, third, fourth, fifth);
    return fmt::format("{{{:08X}-{:04X}-{:04x}-{:02X}-{:02X}}}", first, second, third, fmt::join(fourth, ""),
                       fmt::join(fifth, ""));
}

/// Won, lost, drawn and fled.
long gamesPlayed(const SelfProtocolData& player)
{
    return std::accumulate(player.counters.begin() + 1, player.counters.begin() + 5, 0L);
}

} // namespace

void CellLogin::start()
{
    if (isLoggedIn())
        success(0);
}

void CellLogin::start(const PlayerConnectData& data)
{
    loginState = LOGIN_NONE; // a login over an earlier link says nothing about this one
    request(ToolMobile::PlayerConnect{.account = data.account,
                                      .gameId = data.gameId,
                                      .password = data.password,
                                      .deviceId = data.deviceId,
                                      .osVersion = data.osVersion,
                                      .channelId = data.channelId,
                                      .deviceIdType = data.deviceIdType});
}

void CellLogin::onReceivePacket(int id, std::string_view body)
{
    if (const auto answer = wire::decode<PlayerData>(id, body))
        onPlayerData(*answer);
}

LoginState CellLogin::getLoginState()
{
    if (ProtocolLogic::getInstance()->getLinkState() != GSL_LINK_OK)
        loginState = LOGIN_NONE;
    return loginState;
}

void CellLogin::onPlayerData(const PlayerData& answer)
{
    self = answer;
    self.userId = SysFunc::GB_18030_2000ToUTF_8(answer.userId);
    self.nickName = SysFunc::GB_18030_2000ToUTF_8(answer.nickName);
    self.guid = formatGuid(answer.guid);

    if (answer.result == PlayerData::kSuccess) {
        setLoginState(LOGIN_OK);
        ProtocolLogic::getInstance()->setSocketConnectOutTime(ProtocolLogic::kDefaultConnectOutTime);
        success(0);
    } else {
        if (answer.result <= kErrorTexts.size())
            errorText = kErrorTexts[answer.result - 1];
        setLoginState(LOGIN_FAILED);
        fail(0);
    }
    CDataCollect::sharedData()->onPlayerInfo(answer.result, self.userId, self.face, 0, self.numid, gamesPlayed(self));
}

void CellLogin::setLoginState(LoginState state)
{
    loginState = state;
    ProtocolLogic::getInstance()->setLoginState(state);
}

} // namespace quxanta
