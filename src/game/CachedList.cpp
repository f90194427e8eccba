/*
 * Turns cached server lists into text in the key-value store and back, each beside a version saved
 * as hexadecimal digits. A delivery starts with beginReceiving, fills the receiving list, and ends
 * in finishReceiving, which swaps it in and saves both parts. The storedFields overloads are the
 * single description of a record's layout: saving joins the fields they tie, and loading writes
 * through the same references. An entry that does not fit that layout costs the list its version,
 * in memory and on the device.
 */
#include "game/CachedList.h"

#include "engine/core/Log.h"
#include "engine/files/KeyValueStore.h"
#include "game/PairText.h"
#include "game/Product.h"
#include "game/ServerRecords.h"
#include "platform/CryptoFunc.h"
#include "platform/StringUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

using vela2d::KeyValueStore;
using vela2d::StringUtils::stovs;

namespace {

// The fields of each record that are stored, in their stored order.

auto storedFields(GSL& server)
{
    // The tuple holds references into the record, which lets readStored write through it; changing
    // the order or number of fields changes the stored format.
    return std::tie(server.id, server.address, server.port);
}

auto storedFields(Plaza& plaza)
{
    return std::tie(plaza.id, plaza.values[0], plaza.values[1], plaza.values[2], plaza.level);
}

auto storedFields(App& app)
{
    return std::tie(app.id, app.value, app.kind);
}

auto storedFields(SignInTask& task)
{
    // The flag is left out, so a loaded task keeps whatever value a new record gives it.
    auto& [values, texts, flag] = task;
    return std::tie(values[0], values[1], values[2], values[3], values[4], texts[0], texts[1], texts[2], texts[3]);
}

auto storedFields(PropBaseData& prop)
{
    return std::tie(prop.id, prop.type, prop.texts[0], prop.texts[1], prop.texts[2], prop.texts[3]);
}

auto storedFields(PacketProp& prop)
{
    return std::tie(prop.id, prop.count, prop.extra);
}

auto storedFields(UsingProp& prop)
{
    return std::tie(prop.id, prop.endTime);
}

auto storedFields(quxanta::Product& product)
{
    return std::tie(product.id, product.type, product.price, product.name, product.productCode, product.imageUrl,
                    product.description);
}

template <class Field>
std::string toText(const Field& field)
{
    // Fixed notation writes six decimals, so 0.25 is stored as 0.250000 and finer digits are lost.
    if constexpr (std::is_floating_point_v<Field>)
        return fmt::format("{:f}", field);
    else
        return fmt::to_string(field);
}

template <class Field>
void fromText(const std::string& text, Field& field)
{
    if constexpr (std::is_floating_point_v<Field>)
        std::from_chars(text.data(), text.data() + text.size(), field); // whatever the locale's decimal point is
    else if constexpr (std::is_integral_v<Field>)
        field = static_cast<Field>(PairText::leadingNumber(text));
    else
        field = text;
}

/// Fills `entry` from its stored text, unless that has the wrong number of fields.
template <class Record>
bool readStored(const std::string& text, Record& entry)
{
    const std::vector<std::string> pieces = stovs(text, "#");
    if (pieces.size() != std::tuple_size_v<decltype(storedFields(entry))>)
        return false;
    auto piece = pieces.begin();
    // The comma fold runs from left to right, so each piece meets the field it was saved from; the
    // size check above keeps the iterator in bounds.
    std::apply([&](auto&... field) { (fromText(*piece++, field), ...); }, storedFields(entry));
    return true;
}

} // namespace

void saveStreamData(std::string_view key, std::span<const unsigned char> bytes)
{
    KeyValueStore::getInstance()->setString(key, quxanta::CryptoFunc::toHex(bytes));
}

std::size_t loadStreamData(std::string_view key, std::span<unsigned char> buffer)
{
    std::string digits = KeyValueStore::getInstance()->getString(key);
    // Only whole pairs that fit the buffer are kept: five digits and a 16-byte buffer leave four
    // digits, or two bytes.
    digits.resize(std::min(digits.size() / 2, buffer.size()) * 2);
    // Digits that cannot be decoded count as no bytes, and the buffer keeps its contents.
    const std::string bytes = quxanta::CryptoFunc::fromHex(digits).value_or("");
    std::ranges::copy(bytes, buffer.begin());
    return bytes.size();
}

template <class Record>
void CachedList<Record>::beginReceiving()
{
    receiving.clear();
    incomplete = false;
}

template <class Record>
void CachedList<Record>::finishReceiving(const Version& current)
{
    if (incomplete || current == version)
        return;
    version = current;
    entries = std::exchange(receiving, {});
    // The version goes last: if the game is killed in between, the list is asked for again.
    saveEntries();
    saveVersion();
}

template <class Record>
void CachedList<Record>::saveEntries() const
{
    const auto joinFields = [](const auto&... field) {
        return fmt::to_string(fmt::join(std::array{toText(field)...}, "#"));
    };
    std::vector<std::string> texts;
    // Copied because storedFields takes a reference it could write through, while the entries are
    // const here.
    for (Record entry : entries)
        texts.push_back(std::apply(joinFields, storedFields(entry)));
    const std::string text = fmt::to_string(fmt::join(texts, "&"));
    KeyValueStore::getInstance()->setString(listKey, text);
    vela2d::log("save{}: {}", name, text);
}

template <class Record>
void CachedList<Record>::loadEntries()
{
    entries.clear();
    bool damaged = false;
    for (const std::string& text : stovs(KeyValueStore::getInstance()->getString(listKey), "&")) {
        Record entry;
        if (readStored(text, entry))
            entries.push_back(std::move(entry));
        else
            damaged = true;
    }
    if (damaged)
        dropVersion();
}

template <class Record>
void CachedList<Record>::dropVersion()
{
    // Forgotten on the device too, so that a game killed before the next list arrives still asks for all of it.
    version = {};
    KeyValueStore::getInstance()->remove(versionKey);
    vela2d::log("load{}: unreadable entries skipped; the next request asks for the whole list", name);
}

template <class Record>
void CachedList<Record>::load()
{
    // The version is read first, so that loadEntries has the last word and can clear it when an
    // entry is damaged.
    loadVersion();
    loadEntries();
}

// The member templates are defined in this source file, so a new record type needs a line here, or
// linking fails, and a storedFields overload above.
template class CachedList<GSL>;
template class CachedList<Plaza>;
template class CachedList<App>;
template class CachedList<SignInTask>;
template class CachedList<PropBaseData>;
template class CachedList<PacketProp>;
template class CachedList<UsingProp>;
template class CachedList<quxanta::Product>;
