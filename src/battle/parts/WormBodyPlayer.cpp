#include "battle/parts/WormBodyPlayer.h"

#include "battle/CellSceneGame.h"
#include "battle/bosses/Boss.h"
#include "game/GameData.h"

namespace {

const GameData& data()
{
    return *GameData::getInstance();
}

/// A hero doubles a figure, and adds the bonus in percent on top of that.
template <class Figure>
void addHeroBonus(Figure& figure, int bonus)
{
    figure += figure * static_cast<Figure>(bonus + 100) / 100;
}

} // namespace

void WormBodyPlayer::setBodyNeedLeaf(int partsBefore)
{
    WormBody::setBodyNeedLeaf(partsBefore);
    const float cut = data().baseParameters.partCostCutAt(data().playerRecord.baseTeamLevel);
    needLeaf = static_cast<int>((100 - cut * static_cast<float>(partsBefore)) / 100 * static_cast<float>(needLeaf));
}

const std::vector<bodyPart>& WormBodyPlayer::table() const
{
    return data().getPlayerBodyParts();
}

void WormBodyPlayer::setData()
{
    setFiguresAt(level);
    if (data().currentHero == GameData::Tamsu) {
        addHeroBonus(life, data().getTamsuHpAddition(false));
        addHeroBonus(armor, data().getTamsuArmorAddition(false));
    } else if (data().currentHero == GameData::ZhuZhuXia) {
        addHeroBonus(attackValue, data().getZhuZhuXiaAttackAddition(false));
        addHeroBonus(crit, data().getZhuZhuXiaCritAddition(false));
    } else if (data().currentHero == GameData::DaSheng && key != "Armor") {
        addHeroBonus(attackRange, data().getDaShengRangeAddition(false));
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
