/*
 * Remembers the last login between runs. The user id goes into the key-value store as plain text,
 * while the password passes through ProtectedStore, which enciphers it before it reaches that same
 * store.
 */
#include "CellManager/CellQXLocalData.h"

#include "CellManager/Deployment.h"
#include "CellManager/ProtectedStore.h"
#include "engine/files/KeyValueStore.h"

namespace quxanta {
namespace {

constexpr const char* kUserIdKey = "KW_DATA_LOGIN_USERID";
constexpr const char* kPasswordKey = "KW_DATA_LOGIN_PASSWORD";

} // namespace

void CellQXLocalData::setUserID(const std::string& userId)
{
    vela2d::KeyValueStore::getInstance()->setString(kUserIdKey, userId);
}

std::string CellQXLocalData::getUserID() const
{
    return vela2d::KeyValueStore::getInstance()->getString(kUserIdKey);
}

void CellQXLocalData::setPassword(const std::string& password)
{
    ProtectedStore::getInstance()->set(kPasswordKey, password);
}

std::string CellQXLocalData::getPassword() const
{
    // The argument of value_or is evaluated on every call, so the deployment file is consulted
    // even when a password is stored.
    return ProtectedStore::getInstance()->get(kPasswordKey).value_or(Deployment::get("DEFAULT_PASSWORD"));
}

} // namespace quxanta
