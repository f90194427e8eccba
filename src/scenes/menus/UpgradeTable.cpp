#include "scenes/menus/UpgradeItem.h"

#include <fmt/format.h>

namespace {

using Figure = UpgradeItem::Figure;
using Getter = int (GameData::*)(bool next) const;
using Level = int PlayerGameData::*;
using Parameter = LevelFigure BaseParameters::*;
using Record = PlayerGameData;
using enum UpgradeItem::Kind;

GameData& data()
{
    return *GameData::getInstance();
}

int levelOf(Level level, bool next)
{
    return data().playerRecord.*level + (next ? 1 : 0);
}

std::function<int()> priceBy(int (GameData::*getter)() const)
{
    return [=] { return (data().*getter)(); };
}

std::function<int()> priceBy(Parameter parameter, Level level)
{
    return [=] { return (data().baseParameters.*parameter).wholeAt(levelOf(level, false)); };
}

Figure whole(Getter getter)
{
    return [=](bool next) { return std::to_string((data().*getter)(next)); };
}

Figure percent(Getter getter)
{
    return [=](bool next) { return fmt::format("{}%", (data().*getter)(next)); };
}

Figure whole(Parameter parameter, Level level)
{
    return [=](bool next) { return std::to_string((data().baseParameters.*parameter).wholeAt(levelOf(level, next))); };
}

std::string secondsBetweenShots(bool next)
{
    return fmt::format("{:.2f}", 1 / data().baseParameters.weaponFrequency.at(levelOf(&Record::baseWeaponLevel, next)));
}

std::string lifeRecovery(bool next)
{
    return fmt::format("{:.2f}", data().baseParameters.lifeRecover.at(levelOf(&Record::baseLifeLevel, next)));
}

std::string partCostCut(bool next)
{
    return fmt::format("-{:.2f}%", data().baseParameters.partCostCutAt(levelOf(&Record::baseTeamLevel, next)));
}

/// The range and the attack interval in a row of the player's part table.
std::vector<UpgradeItem::Fact> reach(std::size_t row)
{
    const auto part = [=] { return row < data().playerBodyParts.size() ? data().playerBodyParts[row] : bodyPart{}; };
    return {{"Text_Value2", [=](bool) { return std::to_string(part().attackRange); }},
            {"Text_Value3", [=](bool) { return fmt::format("{:.1f}", part().attackInterval); }}};
}

} // namespace

std::span<const UpgradeItem> UpgradeItem::all()
{
    // clang-format off
    static const UpgradeItem items[] = {
        {.card = "Tamsu", .kind = Hero, .levelField = &Record::tamsuLevel,
         .price = priceBy(&GameData::getTamsuUpLvPrice), .obtained = NodeHuoDe::Tamsu, .perkLevel = 10,
         .growth = {percent(&GameData::getTamsuHpAddition), percent(&GameData::getTamsuArmorAddition)},
         .facts = {{"Text_Skill1", percent(&GameData::getTamsuSKillAddHp)},
                   {"Text_Skill2", whole(&GameData::getTamsuSkillInvincibleTime)}}},
        {.card = "ZhuZhuXia", .kind = Hero, .levelField = &Record::zhuZhuXiaLevel,
         .price = priceBy(&GameData::getZhuZhuXiaUpLvPrice), .obtained = NodeHuoDe::ZhuZhuXia, .perkLevel = 10,
         .growth = {percent(&GameData::getZhuZhuXiaAttackAddition), percent(&GameData::getZhuZhuXiaCritAddition)},
         .facts = {{"Text_Skill1", whole(&GameData::getZhuZhuXiaAttackValue)}}},
        {.card = "DaSheng", .kind = Hero, .levelField = &Record::daShengLevel,
         .price = priceBy(&GameData::getDaShengUpLvPrice), .obtained = NodeHuoDe::DaSheng, .perkLevel = 10,
         .growth = {percent(&GameData::getDaShengSuperAddition), percent(&GameData::getDaShengRangeAddition)},
         .facts = {{"Text_Skill1", percent(&GameData::getDaShengAddAttackInterval)},
                   {"Text_Skill2", whole(&GameData::getDaShengAddAttackIntervalTime)}}},

        {.card = "JiQiang", .kind = Part, .levelField = &Record::gunLevel,
         .price = priceBy(&GameData::getGunUpLvPrice), .perkLevel = 5,
         .growth = {whole(&GameData::getGunAttackAddition), whole(&GameData::getGunHpAddition),
                    whole(&GameData::getGunArmorAddition)},
         .facts = reach(0)},
        {.card = "JiaKe", .kind = Part, .levelField = &Record::armorLevel,
         .price = priceBy(&GameData::getArmorUpLvPrice), .obtained = NodeHuoDe::Armor, .perkLevel = 8,
         .growth = {whole(&GameData::getArmorHpAddition), whole(&GameData::getArmorArmorAddition)}},
        {.card = "ShouLei", .kind = Part, .levelField = &Record::grenadeLevel,
         .price = priceBy(&GameData::getGrenadeUpLvPrice), .obtained = NodeHuoDe::Grenade, .perkLevel = 10,
         .growth = {whole(&GameData::getGrenadeAttackAddition), whole(&GameData::getGrenadeHpAddition),
                    whole(&GameData::getGrenadeArmorAddition)},
         .facts = reach(2)},
        {.card = "HuoJian", .kind = Part, .levelField = &Record::rocketLevel,
         .price = priceBy(&GameData::getRocketUpLvPrice), .obtained = NodeHuoDe::Rocket, .perkLevel = 10,
         .growth = {whole(&GameData::getRocketAttackAddition), whole(&GameData::getRocketHpAddition),
                    whole(&GameData::getRocketArmorAddition)},
         .facts = reach(3)},

        {.card = "WuQi", .kind = Base, .levelField = &Record::baseWeaponLevel,
         .price = priceBy(&BaseParameters::weaponPrice, &Record::baseWeaponLevel),
         .growth = {whole(&BaseParameters::weaponAttack, &Record::baseWeaponLevel),
                    whole(&BaseParameters::weaponRange, &Record::baseWeaponLevel), secondsBetweenShots}},
        {.card = "ShengMing", .kind = Base, .levelField = &Record::baseLifeLevel,
         .price = priceBy(&BaseParameters::lifePrice, &Record::baseLifeLevel),
         .growth = {whole(&BaseParameters::lifeMax, &Record::baseLifeLevel), lifeRecovery}},
        {.card = "YeZi", .kind = Base, .levelField = &Record::baseLeafLevel,
         .price = priceBy(&BaseParameters::leafPrice, &Record::baseLeafLevel),
         .growth = {whole(&BaseParameters::leafRecover, &Record::baseLeafLevel),
                    whole(&BaseParameters::leafMax, &Record::baseLeafLevel),
                    whole(&BaseParameters::leafInitial, &Record::baseLeafLevel)}},
        {.card = "DuiWu", .kind = Base, .levelField = &Record::baseTeamLevel,
         .price = priceBy(&BaseParameters::teamPrice, &Record::baseTeamLevel),
         .growth = {whole(&BaseParameters::teamMaxLength, &Record::baseTeamLevel), partCostCut}},
    };
    // clang-format on
    return items;
}
