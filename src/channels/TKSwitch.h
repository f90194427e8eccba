#pragma once

#include "engine/core/Value.h"

#include <map>

namespace vela2d::plugin {
class ProtocolTk;
}

namespace quxanta {

/// Passes reports on to the analytics plug-in, and drops them in an application that has none.
class TKSwitch {
public:
    using Text = const std::string&;

    virtual ~TKSwitch() = default;
    virtual int getTickCount() { return 0; }

    void initPlugin();

    void onInitQX(Text appId, Text channelName, Text areaId, Text isUserNew, int tvMode);
    void onPlayerAccountQX(int failed, Text isNewPlayer, Text userName, Text userId, Text userType, Text accountKind,
                           Text level);
    void onLoginDurationQX(Text /*seconds*/) {}
    void onLoginOutQX(Text daySeconds, Text sessionSeconds);
    void onPayShoppingQX(Text type, Text price, Text productId, Text name);
    void onRegisterQX(Text userName, Text userId, Text userType);
    void onEventSingleQX(Text event);
    void onEventDoubleQX(Text event, Text label);
    void onEventMapQX(Text eventId, Text label, const std::map<std::string, std::string>& entries);
    void onGameBegin(Text game);
    void onGameTask(Text a, Text b, Text c, Text d);
    void onSilverCost(Text a, Text b);

    /// An event that is counted, and one that carries a number. Both answer `values` with what the plug-in added.
    vela2d::ValueMap onCustomTimesEveQX(Text eventId, Text label, const vela2d::ValueMap& values);
    vela2d::ValueMap onCustomNumberEveQX(Text eventId, Text label, Text value, const vela2d::ValueMap& values);

    /// A number kept on the device; 0 if there is none.
    int LoadIntData(Text key);
    void SaveIntData(Text key, int value);

private:
    /// False without the plug-in.
    template <class Operation, class... Arguments>
    bool forward(Operation operation, Arguments&&... arguments);

    std::weak_ptr<vela2d::plugin::ProtocolTk> plugin;
};

} // namespace quxanta
