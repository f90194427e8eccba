#include "channels/TKSwitch.h"

#include "channels/MapConvert.h"
#include "channels/protocols/Plugins.h"
#include "channels/protocols/ProtocolTk.h"
#include "platform/SysFunc.h"

#include <cstdlib>

namespace quxanta {

using vela2d::ValueMap;
using vela2d::plugin::ProtocolTk;
using vela2d::plugin::StringMap;

template <class Operation, class... Arguments>
bool TKSwitch::forward(Operation operation, Arguments&&... arguments)
{
    const auto service = plugin.lock();
    if (service)
        (*service.*operation)(arguments...);
    return service != nullptr;
}

void TKSwitch::initPlugin()
{
    ProtocolTk::javaLog("tk", "m_pPluginTk = dynamic_cast<ProtocolTk*>");
    if (plugin.expired())
        plugin = loadPluginAs<ProtocolTk>("TalkingDataQX");
    ProtocolTk::javaLog("tk", plugin.expired() ? "m_pPluginTk = dynamic_cast<ProtocolTk*> fail"
                                               : "m_pPluginTk = dynamic_cast<ProtocolTk*> success");
}

void TKSwitch::onInitQX(Text appId, Text channelName, Text areaId, Text isUserNew, int tvMode)
{
    ProtocolTk::javaLog("tk", "TKSwitch::onInitQX");
    forward(&ProtocolTk::setDebugMode, true);
    forward(&ProtocolTk::configDeveloperInfo, StringMap{{"isUserNew", isUserNew},
                                                        {"tvMode", std::to_string(tvMode)},
                                                        {"areaId", areaId},
                                                        {"areaName", ProtocolTk::kUnknown},
                                                        {"serverId", ProtocolTk::kUnknown},
                                                        {"serverName", ProtocolTk::kUnknown},
                                                        {"channelName", channelName},
                                                        {"device_code", "SDK"},
                                                        {"appId", appId}});
    ProtocolTk::javaLog("tk", "TKSwitch::onInitQX~~");
}

void TKSwitch::onPlayerAccountQX(int failed, Text isNewPlayer, Text userName, Text userId, Text userType,
                                 Text accountKind, Text level)
{
    forward(&ProtocolTk::onPlayerAccountQX, failed, isNewPlayer, userName, userId, userType, accountKind, level);
}

void TKSwitch::onLoginOutQX(Text daySeconds, Text sessionSeconds)
{
    forward(&ProtocolTk::onLoginOutQX, daySeconds, sessionSeconds);
}

void TKSwitch::onPayShoppingQX(Text type, Text price, Text productId, Text name)
{
    forward(&ProtocolTk::onPayShoppingQX, type, price, productId, name);
}

void TKSwitch::onRegisterQX(Text userName, Text userId, Text userType)
{
    forward(&ProtocolTk::onRegisterQX, userName, userId, userType);
}

void TKSwitch::onEventSingleQX(Text event)
{
    forward(&ProtocolTk::onEventSingleQX, event);
}

void TKSwitch::onEventDoubleQX(Text event, Text label)
{
    forward(&ProtocolTk::onEventDoubleQX, event, label);
}

void TKSwitch::onEventMapQX(Text eventId, Text label, const StringMap& entries)
{
    forward(&ProtocolTk::onEventMapQX, eventId, label, entries);
}

void TKSwitch::onGameBegin(Text game)
{
    forward(&ProtocolTk::onGameBegin, game);
}

void TKSwitch::onGameTask(Text a, Text b, Text c, Text d)
{
    forward(&ProtocolTk::onGameTask, a, b, c, d);
}

void TKSwitch::onSilverCost(Text a, Text b)
{
    forward(&ProtocolTk::onSilverCost, a, b);
}

ValueMap TKSwitch::onCustomTimesEveQX(Text eventId, Text label, const ValueMap& values)
{
    StringMap entries = MapConvert::vmap2smap(values);
    return forward(&ProtocolTk::onCustomTimesEveQX, eventId, label, entries) ? MapConvert::smap2vmap(entries) : values;
}

ValueMap TKSwitch::onCustomNumberEveQX(Text eventId, Text label, Text value, const ValueMap& values)
{
    StringMap entries = MapConvert::vmap2smap(values);
    const bool sent = forward(&ProtocolTk::onCustomNumberEveQX, eventId, label, value, entries);
    return sent ? MapConvert::smap2vmap(entries) : values;
}

int TKSwitch::LoadIntData(Text key)
{
    return std::atoi(SysFunc::LoadStorageData(key).c_str());
}

void TKSwitch::SaveIntData(Text key, int value)
{
    SysFunc::SaveStorageData(key, std::to_string(value));
}

} // namespace quxanta
