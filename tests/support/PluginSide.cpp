#include "support/PluginSide.h"

#include "channels/protocols/Plugins.h"
#include "engine/files/FileUtils.h"
#include "support/Jvm.h"
#include "support/Paths.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace support {
namespace {

// JNI signatures: the argument types in parentheses, then V for no result. They must match the
// Java declarations exactly, or the binding fails.
constexpr const char* kWithText = "(Ljava/lang/String;ILjava/lang/String;)V";
constexpr const char* kWithTable = "(Ljava/lang/String;ILjava/util/Hashtable;)V";
constexpr const char* kFourTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

vela2d::jni::Method provider(const std::string& name, const std::string& signature)
{
    return vela2d::jni::Method::findStatic("org/vela2dx/plugin/FakeProvider", name, signature);
}

} // namespace

std::string settingsXml(const Settings& settings, const std::string& more)
{
    std::string xml = "<config>";
    // Keys and values go in unescaped, so they must already be valid inside an XML attribute.
    for (const auto& [key, value] : settings)
        xml += fmt::format(R"(<setting key="{}" value="{}"/>)", key, value);
    return xml + more + "</config>";
}

PluginSide::PluginSide(const std::string& device)
{
    // Writing a file creates the "files" folder, so that it exists when Java receives it as the
    // writable one.
    data.write("files/.keep", "");
    vela2d::FileUtils::getInstance()->setRoots({data.path(), assetDir()});
    startJvm(data.path(), data.path() + "/files");
    registerSysFunc(device);

    const std::string pay = "org/vela2dx/plugin/PayWrapper";
    bindNative(pay, "nativeOnPayResult", kWithText, Java_org_vela2dx_plugin_PayWrapper_nativeOnPayResult);
    bindNative(pay, "nativeOnLoginResult", kWithTable, Java_org_vela2dx_plugin_PayWrapper_nativeOnLoginResult);
    const std::string push = "org/vela2dx/plugin/PushWrapper";
    bindNative(push, "nativeOnBindResult", kWithTable, Java_org_vela2dx_plugin_PushWrapper_nativeOnBindResult);
    bindNative(push, "nativeOnNotificationResult", kFourTexts,
               Java_org_vela2dx_plugin_PushWrapper_nativeOnNotificationResult);
}

Lines PluginSide::news(const std::string& journal)
{
    const std::string all = data.read(journal);
    // A journal not read before starts at 0. If 40 bytes were seen and the file now has 65, the
    // last 25 are taken and 65 is remembered. The file may only grow: a start beyond its end makes
    // `substr` throw.
    std::istringstream added(all.substr(std::exchange(bytesSeen[journal], all.size())));
    Lines lines;
    for (std::string line; std::getline(added, line);) {
        std::ranges::replace(line, '\t', ' ');
        // Cuts up to the first blank. In a line without one, `find` gives npos, and npos + 1 is 0,
        // so the line is kept whole.
        lines.push_back(line.substr(line.find(' ') + 1));
    }
    return lines;
}

void PluginSide::endPayment(int code, const std::string& message)
{
    EXPECT_TRUE(provider("endPayment", "(ILjava/lang/String;)V").call(code, message));
}

void PluginSide::endLogin(int code, const Settings& info)
{
    EXPECT_TRUE(provider("endLogin", "(ILjava/util/Hashtable;)V").call(code, info));
}

void PluginSide::push(const Settings& info)
{
    EXPECT_TRUE(provider("push", "(Ljava/util/Hashtable;)V").call(info));
}

} // namespace support
