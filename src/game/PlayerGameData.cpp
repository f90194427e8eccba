#include "game/PlayerGameData.h"

#include "game/PairText.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kProgressKey = "sn";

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

} // namespace

std::string PlayerGameData::toText() const
{
    std::string text = fmt::format("{}={};", kProgressKey, progressText);
    for (const auto& [key, member] : kNumberFields)
        text += fmt::format("{}={};", key, this->*member);
    return text;
}

void PlayerGameData::readText(std::string_view text)
{
    PairText::getStringByKey(text, kProgressKey, progressText);
    for (const auto& [key, member] : kNumberFields)
        if (const auto value = PairText::find(text, key))
            this->*member = PairText::leadingNumber(*value);
}
