#include "channels/protocols/ProtocolTk.h"

#include <fmt/core.h>

#include <cstdlib>

namespace vela2d::plugin {
namespace {

/// The signature of a Java method that takes two ints and then `texts` strings.
std::string twoIntsAnd(int texts)
{
    std::string signature = "(II";
    for (int i = 0; i < texts; ++i)
        signature += "Ljava/lang/String;";
    return signature + ")V";
}

} // namespace

void ProtocolTk::configDeveloperInfo(StringMap settings)
{
    javaLog("tk", "ProtocolTk::configDeveloperInfo 1");
    if (!settings.empty()) {
        s_isFirstLaunch = settings["isUserNew"];
        s_channel = settings["channelName"];
    }
    if (PluginProtocol::configDeveloperInfo(settings))
        javaLog("tk", "ProtocolTk::configDeveloperInfo 2");
    if (!settings.empty())
        javaLog("tk", "ProtocolTk::configDeveloperInfo 3");
}

void ProtocolTk::onInitQX(Text appId, Text channelName, Text /*areaId*/, Text isUserNew, int tvMode)
{
    s_isFirstLaunch = isUserNew;
    s_channel = channelName;
    method("onInitQXData", twoIntsAnd(7))
        .call(std::atoi(isUserNew.c_str()), tvMode, "0", kUnknown, kUnknown, kUnknown, channelName, "", appId);
}

void ProtocolTk::onPlayerAccountQX(int failed, Text isNewPlayer, Text userName, Text userId, Text userType,
                                   Text accountKind, Text level)
{
    s_userName = userName;
    s_userID = userId;
    s_areaID = userType;
    method("onPlayerAccountQXData", twoIntsAnd(11))
        .call(failed, std::atoi(isNewPlayer.c_str()), userName, userId, accountKind, userType, kUnknown, kUnknown,
              kUnknown, kUnknown, s_channel, kUnknown, level);
}

void ProtocolTk::onEventMapQX(Text eventId, Text label, const StringMap& entries)
{
    std::string joined;
    for (const auto& [key, value] : entries)
        if (!key.empty() && !value.empty())
            joined += fmt::format("{}{},{}", joined.empty() ? "" : ";", key, value);
    if (!joined.empty())
        callFuncWithParam("onEventMapQXData", {eventId, label, joined});
}

void ProtocolTk::onCustomTimesEveQX(Text eventId, Text label, StringMap& entries)
{
    if (entries.empty())
        return;
    entries.merge(withPlayer({{"channelName", s_channel}}));
    onEventMapQX(eventId, label, entries);
}

void ProtocolTk::onCustomNumberEveQX(Text eventId, Text label, Text value, StringMap& entries)
{
    entries.emplace("value", value);
    onCustomTimesEveQX(eventId, label, entries);
}

void ProtocolTk::onPayShoppingQX(Text /*type*/, Text price, Text productId, Text /*name*/)
{
    onEventMapQX("14", "充值",
                 withPlayerAndRanks({{"sellPrice", price},
                                     {"cardPrice", price},
                                     {"cardValue", price},
                                     {"cardType", "充值卡"},
                                     {"cardId", "1"},
                                     {"orderId", productId},
                                     {"cardRebate", "1"},
                                     {"rechargeType", kUnknown},
                                     {"isUserNew", s_isFirstLaunch},
                                     {"isAreaNew", s_isFirstLaunch}}));
}

void ProtocolTk::onRegisterQX(Text userName, Text userId, Text userType)
{
    onEventMapQX("6", "注册事件",
                 {{"userName", userName},
                  {"userId", userId},
                  {"userType", userType},
                  {"userCode", "1"},
                  {"channelName", s_channel},
                  {"type", "0"}});
}

void ProtocolTk::onSilverConsume(Text type, double consume, int itemId, Text itemType, Text itemName, int itemNum)
{
    onEventMapQX("62", "充值货币消耗",
                 withPlayerAndRanks({{"type", type},
                                     {"consume", fmt::format("{:f}", consume)},
                                     {"itemType", itemType},
                                     {"itemId", std::to_string(itemId)},
                                     {"itemName", itemName},
                                     {"itemNum", std::to_string(itemNum)}}));
}

StringMap ProtocolTk::withPlayer(StringMap entries)
{
    entries.insert({{"userName", s_userName}, {"userId", s_userID}, {"userType", s_areaID}});
    return entries;
}

/// The service's money events insist on an area and on ranks, none of which this game has.
StringMap ProtocolTk::withPlayerAndRanks(StringMap entries)
{
    entries.emplace("areaName", kUnknown);
    for (const char* rank : {"userLev", "vipLev", "leaderRank", "stage", "eliteStage"})
        entries.emplace(rank, "0");
    return withPlayer(std::move(entries));
}

} // namespace vela2d::plugin
