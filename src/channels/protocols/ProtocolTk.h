#pragma once

#include "engine/plugin/PluginProtocol.h"

namespace vela2d::plugin {

/// The analytics service's plug-in. It remembers who is playing and through which channel, and adds that to the events
/// that it sends.
class ProtocolTk : public PluginProtocol {
public:
    using Text = const std::string&;

    /// "Unknown": what the service is told of areas and servers, which this game does not have.
    static constexpr const char* kUnknown = "未知";

    ProtocolTk() : PluginProtocol("ProtocolTk") {}

    void configDeveloperInfo(StringMap settings);
    void onInitQX(Text appId, Text channelName, Text areaId, Text isUserNew, int tvMode);
    void onPlayerAccountQX(int failed, Text isNewPlayer, Text userName, Text userId, Text userType, Text accountKind,
                           Text level);
    /// The service times the session by itself, so it is told neither duration.
    void onLoginOutQX(Text /*daySeconds*/, Text /*sessionSeconds*/) { callFuncWithParam("onLoginOutQXData", {}); }
    void onLoginDurationQX(Text /*seconds*/) {}

    void onEventSingleQX(Text event) { callFuncWithParam("onEventSingleQXData", {event}); }
    void onEventDoubleQX(Text event, Text label) { callFuncWithParam("onEventDoubleQXData", {event, label}); }
    void onGameBegin(Text game) { callFuncWithParam("onGameBegin", {game}); }
    void onGameTask(Text a, Text b, Text c, Text d) { callFuncWithParam("onGameTask", {a, b, c, d}); }
    void onSilverCost(Text a, Text b) { callFuncWithParam("onCostSilver", {a, b}); }

    /// Sends the entries as "key,value;key,value", unescaped, leaving out those with an empty half.
    void onEventMapQX(Text eventId, Text label, const StringMap& entries);

    /// Both add the player and the channel to `entries`, where the caller's own entries stay.
    void onCustomTimesEveQX(Text eventId, Text label, StringMap& entries);
    void onCustomNumberEveQX(Text eventId, Text label, Text value, StringMap& entries);

    void onPayShoppingQX(Text type, Text price, Text productId, Text name);
    void onRegisterQX(Text userName, Text userId, Text userType);
    void onSilverConsume(Text type, double consume, int itemId, Text itemType, Text itemName, int itemNum);

private:
    static StringMap withPlayer(StringMap entries);
    static StringMap withPlayerAndRanks(StringMap entries);

    static inline std::string s_userName;
    static inline std::string s_userID;
    static inline std::string s_areaID; ///< sent as the user's type
    static inline std::string s_channel;
    static inline std::string s_isFirstLaunch;
};

} // namespace vela2d::plugin
