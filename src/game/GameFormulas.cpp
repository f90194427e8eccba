// GameData's figures and prices by level. Most heroes' skills and parts give nothing at level 0, where they are not
// owned; the heroes' standing bonuses show their first value there instead.

#include "game/GameData.h"

#include <algorithm>

namespace {

/// The level that a getter is asked about.
int asked(int level, bool next)
{
    // With next at level 0 this gives 1, so a hero or part not yet owned previews its first level.
    return next ? level + 1 : level;
}

int linear(int level, double constant, double factor)
{
    // The cast drops the fraction, so small factors show up late: constant 1 and factor 0.1 give 1
    // up to level 9 and 2 at level 10.
    return static_cast<int>(level * factor + constant);
}

int linearIfOwned(int level, double constant, double factor)
{
    // Without the test, level 0 would show the constant alone, such as 30 for a skill that adds 1
    // per level.
    return level == 0 ? 0 : linear(level, constant, factor);
}

/// In percent: 20 at level 1, and 2 more with each level.
int firstHeroBonus(int level)
{
    // The formula would give 18 at level 0, hence the separate case; levels 0 and 1 both show 20,
    // and level 2 shows 22.
    return level == 0 ? 20 : 2 * (level + 9);
}

/// In percent: 10 up to level 10, and 2 more with each level after that.
int secondHeroBonus(int level)
{
    // Taking at least 10 for the level makes levels 0 to 10 give 2 * 5 = 10, and level 11 gives
    // 12.
    return 2 * (std::max(level, 10) - 5);
}

/// The step to level 10, from where the second bonus grows, costs double.
int heroPrice(int level, int purchasePrice, int offset)
{
    // The level is the present one: with offset 15, level 8 costs 46, level 9 costs 4 * 24 = 96,
    // and level 10 falls back to 50.
    return level == 0 ? purchasePrice : (level == 9 ? 4 : 2) * (level + offset);
}

int partPrice(int level, int purchasePrice)
{
    if (level == 0)
        return purchasePrice;
    // Also by the present level: going from 5 to 6 costs 50, from 6 to 7 costs 100, from 11 on 150
    // and from 21 on 200.
    return level < 6 ? 50 : level <= 10 ? 100 : level <= 20 ? 150 : 200;
}

} // namespace

// clang-format off
int GameData::getTamsuHpAddition(bool next) const { return firstHeroBonus(asked(playerRecord.tamsuLevel, next)); }
int GameData::getTamsuArmorAddition(bool next) const { return secondHeroBonus(asked(playerRecord.tamsuLevel, next)); }
int GameData::getTamsuSKillAddHp(bool next) const { return linearIfOwned(asked(playerRecord.tamsuLevel, next), 30, 1); }
int GameData::getTamsuSkillInvincibleTime(bool next) const { return linearIfOwned(asked(playerRecord.tamsuLevel, next), 3, 0.5); }

int GameData::getZhuZhuXiaAttackAddition(bool next) const { return firstHeroBonus(asked(playerRecord.zhuZhuXiaLevel, next)); }
int GameData::getZhuZhuXiaCritAddition(bool next) const { return secondHeroBonus(asked(playerRecord.zhuZhuXiaLevel, next)); }
int GameData::getZhuZhuXiaAttackValue(bool next) const { return linearIfOwned(asked(playerRecord.zhuZhuXiaLevel, next), 150, 10); }

int GameData::getDaShengSuperAddition(bool next) const { return firstHeroBonus(asked(playerRecord.daShengLevel, next)); }
int GameData::getDaShengRangeAddition(bool next) const { return secondHeroBonus(asked(playerRecord.daShengLevel, next)); }
int GameData::getDaShengAddAttackInterval(bool next) const { return linearIfOwned(asked(playerRecord.daShengLevel, next), 20, 4); }
// Whole seconds only: the figure stays at 4 through level 4 and reaches 5 at level 5.
int GameData::getDaShengAddAttackIntervalTime(bool next) const { return linearIfOwned(asked(playerRecord.daShengLevel, next), 4, 0.2); }

// The gun uses linear without the ownership test, so level 0 still gives 30 hit points, 1 armor
// and 10 attack.
int GameData::getGunHpAddition(bool next) const { return linear(asked(playerRecord.gunLevel, next), 30, 3); }
int GameData::getGunArmorAddition(bool next) const { return linear(asked(playerRecord.gunLevel, next), 1, 0.1); }
int GameData::getGunAttackAddition(bool next) const { return linear(asked(playerRecord.gunLevel, next), 10, 0.5); }

int GameData::getArmorHpAddition(bool next) const { return linearIfOwned(asked(playerRecord.armorLevel, next), 36, 4); }
int GameData::getArmorArmorAddition(bool next) const { return linearIfOwned(asked(playerRecord.armorLevel, next), 9, 1); }
int GameData::getArmorAttackAddition(bool) const { return 0; }

int GameData::getGrenadeHpAddition(bool next) const { return linearIfOwned(asked(playerRecord.grenadeLevel, next), 22.5, 2.5); }
int GameData::getGrenadeArmorAddition(bool next) const { return linearIfOwned(asked(playerRecord.grenadeLevel, next), 0.9, 0.1); }
int GameData::getGrenadeAttackAddition(bool next) const { return linearIfOwned(asked(playerRecord.grenadeLevel, next), 14, 1); }

int GameData::getRocketHpAddition(bool next) const { return linearIfOwned(asked(playerRecord.rocketLevel, next), 13.5, 1.5); }
int GameData::getRocketArmorAddition(bool next) const { return linearIfOwned(asked(playerRecord.rocketLevel, next), 0.5, 0.5); }
int GameData::getRocketAttackAddition(bool next) const { return linearIfOwned(asked(playerRecord.rocketLevel, next), 28.5, 1.5); }

int GameData::getTamsuUpLvPrice() const { return heroPrice(playerRecord.tamsuLevel, 200, 15); }
int GameData::getZhuZhuXiaUpLvPrice() const { return heroPrice(playerRecord.zhuZhuXiaLevel, 500, 20); }
int GameData::getDaShengUpLvPrice() const { return heroPrice(playerRecord.daShengLevel, 800, 25); }

int GameData::getGunUpLvPrice() const { return partPrice(playerRecord.gunLevel, 50); }
int GameData::getArmorUpLvPrice() const { return partPrice(playerRecord.armorLevel, kArmorPrice); }
// The grenade costs 200 a step from level 21 to 30 and 150 after that, so the test comes before
// partPrice, which would keep it at 200.
int GameData::getGrenadeUpLvPrice() const { return playerRecord.grenadeLevel > 30 ? 150 : partPrice(playerRecord.grenadeLevel, kGrenadePrice); }
int GameData::getRocketUpLvPrice() const { return partPrice(playerRecord.rocketLevel, kRocketPrice); }
// clang-format on
