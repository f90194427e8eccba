#include "game/PlayerGameData.h"

#include "game/PairText.h"
#include "platform/CryptoFunc.h"
#include "platform/StringUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kProgressKey = "sn";
constexpr std::string_view kSaveCountKey = "sv";
constexpr std::string_view kCreditedOrdersKey = "cr";
constexpr std::string_view kMarkSeparator = ",";
/// Of an order's MD5 digest. Whatever characters an order id holds, its mark neither breaks the text form nor takes
/// much of its room.
constexpr std::size_t kMarkLength = 16;

struct NumberField {
    std::string_view key;
    int PlayerGameData::*member;
};

constexpr NumberField kNumberFields[] = {
    {"mny", &PlayerGameData::gold},           {"hd", &PlayerGameData::tamsuLevel},
    {"hz", &PlayerGameData::zhuZhuXiaLevel},  {"hs", &PlayerGameData::daShengLevel},
    {"eg", &PlayerGameData::gunLevel},        {"ea", &PlayerGameData::armorLevel},
    {"egd", &PlayerGameData::grenadeLevel},   {"er", &PlayerGameData::rocketLevel},
    {"bw", &PlayerGameData::baseWeaponLevel}, {"bli", &PlayerGameData::baseLifeLevel},
    {"ble", &PlayerGameData::baseLeafLevel},  {"bt", &PlayerGameData::baseTeamLevel},
    {"st", &PlayerGameData::lastFreeSpinDay},
};

std::string markOf(std::string_view orderId)
{
    return quxanta::CryptoFunc::md5_encode(orderId).substr(0, kMarkLength);
}

std::vector<std::string> marksIn(std::string_view list)
{
    std::vector<std::string> marks = vela2d::StringUtils::stovs(list, kMarkSeparator);
    std::erase(marks, "");
    return marks;
}

/// The newest marks, as the record holds them.
std::string listOf(std::vector<std::string> marks)
{
    if (marks.size() > PlayerGameData::kCreditedOrdersKept)
        marks.erase(marks.begin(), marks.end() - PlayerGameData::kCreditedOrdersKept);
    return fmt::to_string(fmt::join(marks, kMarkSeparator));
}

} // namespace

bool PlayerGameData::holdsCreditOf(std::string_view orderId) const
{
    const std::vector<std::string> marks = marksIn(creditedOrders);
    return std::ranges::find(marks, markOf(orderId)) != marks.end();
}

void PlayerGameData::noteCreditOf(std::string_view orderId)
{
    std::vector<std::string> marks = marksIn(creditedOrders);
    marks.push_back(markOf(orderId));
    creditedOrders = listOf(std::move(marks));
}

std::string PlayerGameData::toText() const
{
    std::string text = fmt::format("{}={};", kProgressKey, progressText);
    for (const auto& [key, member] : kNumberFields)
        text += fmt::format("{}={};", key, this->*member);
    if (saveCount != 0)
        text += fmt::format("{}={};", kSaveCountKey, saveCount);
    if (!creditedOrders.empty())
        text += fmt::format("{}={};", kCreditedOrdersKey, creditedOrders);
    return text;
}

void PlayerGameData::readText(std::string_view text)
{
    PairText::getStringByKey(text, kProgressKey, progressText);
    for (const auto& [key, member] : kNumberFields)
        if (const auto value = PairText::find(text, key))
            this->*member = PairText::leadingNumber(*value);
    if (const auto value = PairText::find(text, kSaveCountKey))
        saveCount = PairText::leadingNumber(*value);
    if (const auto value = PairText::find(text, kCreditedOrdersKey))
        creditedOrders = listOf(marksIn(*value));
}
