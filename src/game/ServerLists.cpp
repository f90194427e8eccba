#include "game/ServerLists.h"

#include "engine/files/KeyValueStore.h"

#include <fmt/format.h>

#include <algorithm>

using vela2d::KeyValueStore;

namespace {

constexpr std::string_view kAddedPropCountKey = "PACKET_ADD_PROP_COUNT";

std::string addedPropKey(int index)
{
    return fmt::format("PACKET_ADD_PROP_ID_{}", index);
}

template <class Record>
bool copyFirst(const CachedList<Record>& list, int Record::*field, int wanted, Record& copy)
{
    const auto found = std::ranges::find(list.entries, wanted, field);
    if (found == list.entries.end())
        return false;
    copy = *found;
    return true;
}

} // namespace

bool ServerLists::getPlaza(int id, Plaza& plaza) const
{
    return copyFirst(plazaList, &Plaza::id, id, plaza);
}

bool ServerLists::getPlazaByLevel(int level, Plaza& plaza) const
{
    return copyFirst(plazaList, &Plaza::level, level, plaza);
}

bool ServerLists::getApp(int id, App& app) const
{
    return copyFirst(appList, &App::id, id, app);
}

bool ServerLists::getPropBaseData(int id, PropBaseData& prop) const
{
    return copyFirst(basicProps, &PropBaseData::id, id, prop);
}

bool ServerLists::getPropType(int id, int& type) const
{
    PropBaseData prop;
    if (!getPropBaseData(id, prop))
        return false;
    type = prop.type;
    return true;
}

bool ServerLists::getPacketProp(int id, PacketProp& prop) const
{
    return copyFirst(packetProps, &PacketProp::id, id, prop);
}

bool ServerLists::getUsingPropEndTime(int id, int& time) const
{
    int type = 0;
    UsingProp effect;
    if (!getPropType(id, type) || !copyFirst(usingProps, &UsingProp::id, type, effect))
        return false;
    time = effect.endTime;
    return true;
}

int ServerLists::getPacketPropCnt(int id) const
{
    PacketProp prop;
    return getPacketProp(id, prop) ? prop.count : 0;
}

bool ServerLists::delPacketPropData(int id, int count)
{
    const auto prop = std::ranges::find(packetProps.entries, id, &PacketProp::id);
    if (prop == packetProps.entries.end() || prop->count < count)
        return false;
    prop->count -= count;
    return true;
}

void ServerLists::addPacketPropData(int id, int count)
{
    if (const auto prop = std::ranges::find(packetProps.entries, id, &PacketProp::id);
        prop != packetProps.entries.end())
        prop->count += count;
    else
        packetProps.entries.push_back({.id = id, .count = count});
}

void ServerLists::saveAddPacketPropID() const
{
    int count = 0;
    for (const int id : addedPropIds)
        KeyValueStore::getInstance()->setInteger(addedPropKey(count++), id);
    KeyValueStore::getInstance()->setInteger(kAddedPropCountKey, count);
}

void ServerLists::loadAddPacketPropID()
{
    const int count = KeyValueStore::getInstance()->getInteger(kAddedPropCountKey);
    for (int index = 0; index < count; ++index)
        addedPropIds.push_back(KeyValueStore::getInstance()->getInteger(addedPropKey(index)));
}

void ServerLists::loadLists()
{
    gslList.load();
    plazaList.load();
    appList.load();
    basicProps.load();
    packetProps.load();
    usingProps.load();
    signInTasks.load();
    products.load();
}
