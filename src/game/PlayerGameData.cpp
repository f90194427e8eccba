#include "game/PlayerGameData.h"

#include "game/PairText.h"
#include "platform/CryptoFunc.h"
#include "platform/StringUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace {

constexpr std::string_view kProgressKey = "sn";
constexpr std::string_view kSaveCountKey = "sv";
constexpr std::string_view kCreditedOrdersKey = "cr";
constexpr std::string_view kMarkSeparator = ",";
/// Of an order's MD5 digest. Whatever characters an order id holds, its mark neither breaks the text form nor takes
/// much of its room.
constexpr std::size_t kMarkLength = 16;

/// A number of the record, its key and its range. Whatever a record says, the field is read into its range, so that a
/// damaged or doctored record can neither make a price negative nor carry a level past what gold buys. A field without
/// a range of its own takes any int.
struct NumberField {
    std::string_view key;
    int PlayerGameData::*member;
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

// The levels that gold raises on the upgrade screen go no further than these.
constexpr int kHeroCap = 50;
constexpr int kPartCap = 30;
constexpr int kBaseCap = 10;
constexpr int kMostGold = std::numeric_limits<int>::max();
constexpr int kLastDayOfMonth = 31;

// A hero or part that can be lacking starts at 0; the gun and the base are the player's from the start, at level 1.
// The spin day is 0 before the first free spin.
constexpr NumberField kNumberFields[] = {
    {"mny", &PlayerGameData::gold, 0, kMostGold},
    {"hd", &PlayerGameData::tamsuLevel, 0, kHeroCap},
    {"hz", &PlayerGameData::zhuZhuXiaLevel, 0, kHeroCap},
    {"hs", &PlayerGameData::daShengLevel, 0, kHeroCap},
    {"eg", &PlayerGameData::gunLevel, 1, kPartCap},
    {"ea", &PlayerGameData::armorLevel, 0, kPartCap},
    {"egd", &PlayerGameData::grenadeLevel, 0, kPartCap},
    {"er", &PlayerGameData::rocketLevel, 0, kPartCap},
    {"bw", &PlayerGameData::baseWeaponLevel, 1, kBaseCap},
    {"bli", &PlayerGameData::baseLifeLevel, 1, kBaseCap},
    {"ble", &PlayerGameData::baseLeafLevel, 1, kBaseCap},
    {"bt", &PlayerGameData::baseTeamLevel, 1, kBaseCap},
    {"st", &PlayerGameData::lastFreeSpinDay, 0, kLastDayOfMonth},
};

std::string markOf(std::string_view orderId)
{
    return quxanta::CryptoFunc::md5_encode(orderId).substr(0, kMarkLength);
}

bool isMark(std::string_view piece)
{
    return piece.size() == kMarkLength && piece.find_first_not_of("0123456789abcdef") == piece.npos;
}

/// The marks in the list; anything else is not one.
std::vector<std::string> marksIn(std::string_view list)
{
    std::vector<std::string> marks = vela2d::StringUtils::stovs(list, kMarkSeparator);
    std::erase_if(marks, [](const std::string& piece) { return !isMark(piece); });
    return marks;
}

std::string listOf(const std::vector<std::string>& marks)
{
    return fmt::to_string(fmt::join(marks, kMarkSeparator));
}

} // namespace

bool PlayerGameData::holdsCreditOf(std::string_view orderId) const
{
    const std::vector<std::string> marks = marksIn(creditedOrders);
    return std::ranges::find(marks, markOf(orderId)) != marks.end();
}

void PlayerGameData::noteCreditOf(std::string_view orderId, std::span<const std::string> waitingOrderIds)
{
    std::vector<std::string> waiting;
    std::ranges::transform(waitingOrderIds, std::back_inserter(waiting), markOf);

    // The oldest go first, as many as the new mark leaves beyond the least kept.
    const std::vector<std::string> marks = marksIn(creditedOrders);
    std::size_t excess = marks.size() + 1 > kCreditedOrdersKept ? marks.size() + 1 - kCreditedOrdersKept : 0;
    std::vector<std::string> kept;
    for (const std::string& mark : marks) {
        if (excess > 0 && std::ranges::find(waiting, mark) == waiting.end()) {
            --excess;
            continue;
        }
        kept.push_back(mark);
    }
    kept.push_back(markOf(orderId));
    creditedOrders = listOf(kept);
}

std::string PlayerGameData::toText() const
{
    std::string text = fmt::format("{}={};", kProgressKey, progressText);
    for (const NumberField& field : kNumberFields)
        text += fmt::format("{}={};", field.key, this->*field.member);
    if (saveCount != 0)
        text += fmt::format("{}={};", kSaveCountKey, saveCount);
    if (!creditedOrders.empty())
        text += fmt::format("{}={};", kCreditedOrdersKey, creditedOrders);
    return text;
}

void PlayerGameData::readText(std::string_view text)
{
    PairText::getStringByKey(text, kProgressKey, progressText);
    for (const auto& [key, member, lowest, highest] : kNumberFields)
        if (const auto value = PairText::find(text, key))
            this->*member = std::clamp(PairText::leadingNumber(*value), lowest, highest);
    if (const auto value = PairText::find(text, kSaveCountKey))
        saveCount = std::max(PairText::leadingNumber(*value), 0);
    if (const auto value = PairText::find(text, kCreditedOrdersKey))
        creditedOrders = listOf(marksIn(*value));
}

std::optional<PlayerGameData> PlayerGameData::fromWholeText(std::string_view text)
{
    PlayerGameData record = fromText(text);
    if (record.toText() != text)
        return std::nullopt;
    return record;
}

PlayerGameData PlayerGameData::fromText(std::string_view text)
{
    PlayerGameData record;
    record.readText(text);
    return record;
}

int PlayerGameData::highestOf(int PlayerGameData::*field)
{
    const auto found = std::ranges::find(kNumberFields, field, &NumberField::member);
    return found != std::end(kNumberFields) ? found->highest : std::numeric_limits<int>::max();
}
