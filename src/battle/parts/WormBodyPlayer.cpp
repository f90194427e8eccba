/*
 * Gives a player's part its price, figures and targets, where the base class supplies the general
 * case. The price falls with the parts already in front, and the figures come from the row at the
 * part's level and are then raised by the current hero. With a boss in the scene a part attacks by
 * distance alone, without the base class's search for a target.
 */
#include "battle/parts/WormBodyPlayer.h"

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/bosses/Boss.h"

namespace {

/// A hero doubles a figure, and adds the bonus in percent on top of that.
template <class Figure>
void addHeroBonus(Figure& figure, int bonus)
{
    // With a bonus of 20, a figure of 50 becomes 50 + 50 * 120 / 100 = 110. An integer figure
    // loses the fraction: 3 with a bonus of 15 gains 3, not 3.45.
    figure += figure * static_cast<Figure>(bonus + 100) / 100;
}

} // namespace

void WormBodyPlayer::setBodyNeedLeaf(int partsBefore)
{
    WormBody::setBodyNeedLeaf(partsBefore);
    const float cut = gameData().baseParameters.partCostCutAt(playerRecord().baseTeamLevel);
    // Scales the full price that the base class has just set. With a cut of 5 and two parts in
    // front, a price of 40 becomes 90 / 100 * 40 = 36; fractions are dropped.
    needLeaf = static_cast<int>((100 - cut * static_cast<float>(partsBefore)) / 100 * static_cast<float>(needLeaf));
}

const std::vector<bodyPart>& WormBodyPlayer::table() const
{
    return gameData().getPlayerBodyParts();
}

void WormBodyPlayer::setData()
{
    setFiguresAt(level);
    if (gameData().currentHero == GameData::Tamsu) {
        addHeroBonus(life, gameData().getTamsuHpAddition(false));
        addHeroBonus(armor, gameData().getTamsuArmorAddition(false));
    } else if (gameData().currentHero == GameData::ZhuZhuXia) {
        addHeroBonus(attackValue, gameData().getZhuZhuXiaAttackAddition(false));
        addHeroBonus(crit, gameData().getZhuZhuXiaCritAddition(false));
    } else if (gameData().currentHero == GameData::DaSheng && key != "Armor") {
        addHeroBonus(attackRange, gameData().getDaShengRangeAddition(false));
    }
}

void WormBodyPlayer::detectionDistance()
{
    if (!scene.bossPresent())
        WormBody::detectionDistance();
    else if (std::abs(scene.boss->getPositionX() - worm.getPositionX()) < static_cast<float>(attackRange))
        attack();
}

void WormBodyPlayer::addAttackPower()
{
    scene.heroPower += row.attackPower;
    scene.setHeroPowerBar();
}
