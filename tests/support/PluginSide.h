#pragma once

#include "support/TempDir.h"

#include <map>
#include <string>
#include <vector>

namespace support {

using Lines = std::vector<std::string>;
using Settings = std::map<std::string, std::string>;

/// The text of a configuration file; `more` are further elements.
std::string settingsXml(const Settings& settings, const std::string& more = {});

/// The Java side with its plug-ins, and with a stand-in for every provider's, in a fresh data folder. The game looks
/// for its configuration files in that folder too.
class PluginSide {
public:
    /// `device` is the class that answers for the device.
    explicit PluginSide(const std::string& device = "com/qx/sysfunc/SysFunc");

    /// What has been added to a plug-in's journal since the last look, without the times, and with spaces for tabs.
    Lines news(const std::string& journal = "providers.log");

    /// The stand-in that was called last reports, from a Java thread.
    static void endPayment(int code, const std::string& message = {});
    static void endLogin(int code, const Settings& info = {});
    static void push(const Settings& info);

    TempDir data;

private:
    std::map<std::string, std::size_t> bytesSeen;
};

} // namespace support
