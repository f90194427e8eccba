#include "game/ServerCache.h"

#include "CellManager/ProtectedStore.h"
#include "engine/core/Log.h"
#include "engine/files/KeyValueStore.h"
#include "game/PairText.h"

#include <fmt/format.h>

using vela2d::KeyValueStore;

namespace {

constexpr std::string_view kUserIdKey = "NOW_ACCOUNT_USERID";
constexpr const char* kPasswordKey = "NOW_ACCOUNT_PWD";

} // namespace

int ServerCache::loadServerCache()
{
    loadNowAccount();
    loadLists();
    loadAppInfoVer();
    loadAppConfig();
    return appVersion = makeAppVersion();
}

void ServerCache::saveNowAccount() const
{
    KeyValueStore::getInstance()->setString(kUserIdKey, accountUserId);
    quxanta::ProtectedStore::getInstance()->set(kPasswordKey, accountPassword);
}

void ServerCache::loadNowAccount()
{
    accountUserId = KeyValueStore::getInstance()->getString(kUserIdKey);
    accountPassword = quxanta::ProtectedStore::getInstance()->get(kPasswordKey).value_or("");
}

void ServerCache::savePlayerLocalTags() const
{
    std::vector<std::string> pairs;
    for (const auto& [key, value] : localTags)
        pairs.push_back(key + "=" + value);
    KeyValueStore::getInstance()->setString(std::to_string(numid), fmt::to_string(fmt::join(pairs, ";")));
}

void ServerCache::loadPlayerLocalTags()
{
    const std::string text = KeyValueStore::getInstance()->getString(std::to_string(numid));
    vela2d::log("loadPlayerLocalTags: {}", text);
    PairText::Tables unused;
    PairText::getLuaMapStr(text, localTags, unused);
}
