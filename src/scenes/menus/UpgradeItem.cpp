#include "scenes/menus/UpgradeItem.h"

#include "engine/audio/AudioEngine.h"
#include "store/NodeNoMoneyHint.h"

#include <algorithm>

const UpgradeItem* UpgradeItem::ofHero(GameData::HeroType hero)
{
    if (hero < GameData::Tamsu || hero > GameData::DaSheng)
        return nullptr;
    return &all()[Tamsu + (hero - GameData::Tamsu)];
}

bool UpgradeItem::isOwned(GameData::HeroType hero)
{
    const UpgradeItem* item = ofHero(hero);
    return !item || item->level() > 0;
}

void UpgradeItem::raise(int levels) const
{
    if (!isAtCap())
        GameData::getInstance()->playerRecord.*levelField = std::min(level() + levels, cap());
}

bool UpgradeItem::buy() const
{
    if (isAtCap())
        return false;
    auto& data = *GameData::getInstance();
    const int cost = price();
    // A table that makes a level free, or pays for taking it, sells nothing rather than give gold away.
    if (cost <= 0)
        return false;
    if (!data.isMoneyEnough(cost)) {
        NodeNoMoneyHint::create();
        return false;
    }

    // The level comes first, so that the record which the charge saves has it.
    raise(1);
    data.minusMoney(cost);
    vela2d::AudioEngine::getInstance()->playEffect("bgm/Eff_Upgrade.mp3");
    if (level() == 1)
        celebrate();
    return true;
}

void UpgradeItem::celebrate() const
{
    if (const auto popup = obtained ? NodeHuoDe::create() : nullptr)
        popup->playPetAnimation(*obtained);
}
