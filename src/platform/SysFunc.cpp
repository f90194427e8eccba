#include "platform/SysFunc.h"

#include "engine/core/Log.h"
#include "platform/Charset.h"
#include "platform/JavaBridge.h"

#include <algorithm>
#include <charconv>

namespace quxanta {
namespace {

constexpr int kQuakeMilliseconds = 500;
constexpr double kSmallestTabletInches = 6;
const std::string kUnnamed = "Android Phone";

enum class Info {
    PackageId = 1,
    Version = 2,
    SystemVersion = 3,
    HardwareAddress = 6,
    UniqueId = 7,
    ScreenInches = 8,
    NetworkAddress = 9
};

std::string info(Info code)
{
    return getGlobalStaticMethodInfo("GetInfoFormJava", "(I)Ljava/lang/String;")
        .call<std::string>(static_cast<int>(code))
        .value_or("");
}

/// Exactly `count` numbers, however many Java gives.
std::vector<int> numbers(const std::string& method, std::size_t count)
{
    auto values = getGlobalStaticMethodInfo(method, "()[I").call<std::vector<int>>().value_or(std::vector<int>());
    values.resize(count);
    return values;
}

std::string name(const std::string& methodName, const std::string& withoutMethod)
{
    const auto method = getGlobalStaticMethodInfo(methodName, "()Ljava/lang/String;");
    if (!method)
        return withoutMethod;
    const auto text = method.call<std::string>().value_or("");
    return text.empty() ? kUnnamed : text;
}

} // namespace

std::vector<int> SysFunc::GetCurCalendar()
{
    return numbers("GetCurCalendar", 6);
}

std::optional<SysFunc::Calendar> SysFunc::now()
{
    const auto fields = GetCurCalendar();
    if (std::ranges::all_of(fields, std::logical_not()))
        return std::nullopt;
    return Calendar{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

std::vector<int> SysFunc::GetCurNet()
{
    return numbers("GetCurNet", 3);
}

std::vector<int> SysFunc::GetCurBattery()
{
    return numbers("GetCurBattery", 4);
}

void SysFunc::SaveStorageData(std::string_view name, std::string_view text)
{
    if (!name.empty() && !text.empty())
        getGlobalStaticMethodInfo("SaveSDData", "(Ljava/lang/String;[B)V").call(name, vela2d::jni::Bytes{text});
}

std::string SysFunc::LoadStorageData(std::string_view name)
{
    if (name.empty())
        return {};
    return getGlobalStaticMethodInfo("LoadSDData", "(Ljava/lang/String;)Ljava/lang/String;")
        .call<std::string>(name)
        .value_or("");
}

std::string SysFunc::GetBundleIdentifierKey()
{
    return info(Info::PackageId);
}

std::string SysFunc::GetBundleVersion()
{
    return info(Info::Version);
}

std::string SysFunc::GetSystemVersion()
{
    return info(Info::SystemVersion);
}

std::string SysFunc::MacAddress()
{
    return info(Info::HardwareAddress);
}

std::string SysFunc::GetUniqueIdentifier()
{
    return info(Info::UniqueId);
}

std::string SysFunc::GetScreenInch()
{
    return info(Info::ScreenInches);
}

std::string SysFunc::GetIPAddress()
{
    return info(Info::NetworkAddress);
}

std::string SysFunc::GetAppName()
{
    return name("GetAppName", "AppName");
}

std::string SysFunc::GetDeviceName()
{
    return name("GetDeviceName", kUnnamed);
}

bool SysFunc::IsIPhone()
{
    const std::string text = GetScreenInch();
    double inches = 0;
    std::from_chars(text.data(), text.data() + text.size(), inches);
    return inches < kSmallestTabletInches;
}

int SysFunc::GetSimType()
{
    return getGlobalStaticMethodInfo("getSimType", "()I").call<int>().value_or(0);
}

bool SysFunc::CanOpenURL(std::string_view url)
{
    vela2d::logTagged("debug", "SysFunc::CanOpenURL");
    const auto method = getGlobalStaticMethodInfo("CanOpenURL", "(Ljava/lang/String;)Z");
    vela2d::logTagged("debug", "CanOpenURL_android flag={:d}", static_cast<bool>(method));
    return method.call<bool>(url).value_or(false);
}

void SysFunc::OpenURL(std::string_view url)
{
    vela2d::logTagged("debug", "SysFunc::OpenURL");
    const auto method = getGlobalStaticMethodInfo("OpenURL", "(Ljava/lang/String;)V");
    vela2d::logTagged("debug", "OpenURL_android flag={:d} 2222", static_cast<bool>(method));
    method.call(url);
}

bool SysFunc::QuakeOneTime()
{
    getGlobalStaticMethodInfo("QuakeTimes", "(I)V").call(kQuakeMilliseconds);
    return true;
}

void SysFunc::SetSound(std::string_view name, std::string_view detail, int value)
{
    if (!name.empty())
        getGlobalStaticMethodInfo("SetSound", "(Ljava/lang/String;Ljava/lang/String;I)V").call(name, detail, value);
}

void SysFunc::AddLoadingView(int first, int second, int third)
{
    getGlobalStaticMethodInfo("AddLoadingView", "(III)V").call(first, second, third);
}

void SysFunc::RemoveLoadingView()
{
    getGlobalStaticMethodInfo("RemoveLoadingView", "()V").call();
}

void SysFunc::CreateLocalNotification(long delay, const char* text, int id)
{
    getGlobalStaticMethodInfo("CreateLocalNotification", "(Ljava/lang/String;II)V")
        .call(text ? text : "", static_cast<int>(delay), id);
}

std::string SysFunc::GB_18030_2000ToUTF_8(std::string_view gbk)
{
    return IConvConvert_GBKToUTF8(gbk);
}

std::string SysFunc::UTF_8ToGB_18030_2000(std::string_view utf8)
{
    return IConvConvert_UTF8ToGBK(utf8);
}

} // namespace quxanta
