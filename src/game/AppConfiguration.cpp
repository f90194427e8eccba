/*
 * Receives the server's application text piece by piece, keeps it on the device under a version,
 * and reads the update settings out of it. The pieces go into a private buffer, so the text in use
 * changes only when endAppConfigPieces finds nothing marked incomplete. A delivery runs begin,
 * pieces, end, finish, and finish stores the text that end put in place. The parsed fields stay as
 * they were until parseAppConfigUpdate is called again.
 */
#include "game/AppConfiguration.h"

#include "engine/files/KeyValueStore.h"
#include "game/CachedList.h"
#include "game/PairText.h"
#include "platform/StringUtils.h"
#include "platform/SysFunc.h"

#include <algorithm>
#include <climits>

using quxanta::SysFunc;

namespace {

constexpr std::string_view kTextKey = "APP_CONFIG";
constexpr std::string_view kVersionKey = "APP_INFO_VER";
constexpr std::size_t kMaxTextLength = 511;
constexpr long long kVersionBase = 100;

} // namespace

void AppConfiguration::parseAppConfigUpdate()
{
    appUpdateURL = PairText::getLuaStrValue(appConfig, "AppUpdateURL");
    huoDongURL = PairText::getLuaStrValue(appConfig, "HuoDong");
    updateMode = PairText::getLuaIntValue(appConfig, "Mode");
    configVersion = PairText::getLuaIntValue(appConfig, "Version");
    updateDesc = SysFunc::GB_18030_2000ToUTF_8(PairText::getLuaStrValue(appConfig, "UpdateDesc"));
}

int AppConfiguration::makeAppVersion()
{
    return makeAppVersion(SysFunc::GetBundleVersion());
}

int AppConfiguration::makeAppVersion(std::string_view dotted)
{
    long long version = 0;
    // The clamp after each part keeps the next multiplication in range: 22.0.0.0.0 reaches
    // 2200000000 at its fifth part and stops at INT_MAX.
    for (const std::string& part : vela2d::StringUtils::stovs(dotted, "."))
        version = std::clamp<long long>(version * kVersionBase + PairText::leadingNumber(part), INT_MIN, INT_MAX);
    return static_cast<int>(version);
}

void AppConfiguration::beginReceivingAppConfig()
{
    appConfigBuffer.clear();
    incomplete = false;
}

void AppConfiguration::receiveAppConfigPiece(std::string_view piece)
{
    // The buffer never exceeds kMaxTextLength, so the subtraction cannot wrap; at 500 characters,
    // a piece of 20 adds only its first 11.
    appConfigBuffer += piece.substr(0, kMaxTextLength - appConfigBuffer.size());
}

void AppConfiguration::endAppConfigPieces()
{
    if (!incomplete)
        appConfig = appConfigBuffer;
}

void AppConfiguration::finishReceivingAppConfig(const Version& current)
{
    if (incomplete || current == appInfoVersion)
        return;
    appInfoVersion = current;
    saveAppConfig();
    saveAppInfoVer();
}

void AppConfiguration::saveAppInfoVer() const
{
    saveStreamData(kVersionKey, appInfoVersion.bytes);
}

void AppConfiguration::loadAppInfoVer()
{
    loadStreamData(kVersionKey, appInfoVersion.bytes);
}

void AppConfiguration::saveAppConfig() const
{
    vela2d::KeyValueStore::getInstance()->setString(kTextKey, appConfig);
}

void AppConfiguration::loadAppConfig()
{
    appConfig = vela2d::KeyValueStore::getInstance()->getString(kTextKey);
}
