#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quxanta {

/// What the game can ask of the device that it runs on, answered by the Java side. Nothing here fails: without a Java
/// side, or on a thread that it does not know, facts are zero or empty and requests are dropped.
class SysFunc {
public:
    struct Calendar {
        int year, month, day, hour, minute, second;
    };

    /// Year, month, day, hour, minute and second; six zeros if the device cannot tell.
    static std::vector<int> GetCurCalendar();
    /// The same by name, and nothing in place of the zeros.
    static std::optional<Calendar> now();
    /// Three numbers, of which the first is 0 without a network.
    static std::vector<int> GetCurNet();
    static std::vector<int> GetCurBattery();

    /// Keeps a text on the device. An empty one is not stored, so the old one stays.
    static void SaveStorageData(std::string_view name, std::string_view text);
    static std::string LoadStorageData(std::string_view name);

    static std::string GetBundleIdentifierKey();
    /// The application's version, with dots.
    static std::string GetBundleVersion();
    static std::string GetSystemVersion();
    static std::string MacAddress();
    static std::string GetUniqueIdentifier();
    static std::string GetScreenInch();
    static std::string GetIPAddress();
    static std::string GetAppName();
    static std::string GetDeviceName();
    static std::string GetDeviceMode() { return "Android"; }
    /// Whether the screen is as small as a phone's.
    static bool IsIPhone();
    static int GetSimType();

    static bool CanOpenURL(std::string_view url);
    static void OpenURL(std::string_view url);

    /// Vibrates for half a second.
    static bool QuakeOneTime();
    static void SetSound(std::string_view name, std::string_view detail, int value);
    static void AddLoadingView(int first, int second, int third);
    static void RemoveLoadingView();

    static void CreateLocalNotification(long delay, const char* text, int id);
    // This platform can only create a notification for later.
    static void LocalNotification(const char* /*text*/) {}
    static void RemoveLocalNotification(int /*id*/) {}
    static void RemoveAllLocalNotifications() {}

    /// The server's text, in GBK, as UTF-8. Empty if it is invalid or comes to more than 2048 bytes.
    static std::string GB_18030_2000ToUTF_8(std::string_view gbk);
    /// The other way round.
    static std::string UTF_8ToGB_18030_2000(std::string_view utf8);
};

class LocalAuthListern;

/// Asks the player to prove who they are, on devices that can. A television box cannot, so the listener never hears.
class LocalAuth {
public:
    static void AuthenticateUser(LocalAuthListern* /*listener*/) {}
};

} // namespace quxanta
