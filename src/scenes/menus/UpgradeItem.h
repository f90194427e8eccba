#pragma once

#include "game/GameData.h"
#include "store/NodeHuoDe.h"

#include <span>

inline constexpr std::array kAllHeroes{GameData::VazoDo, GameData::Tamsu, GameData::ZhuZhuXia, GameData::DaSheng};

/// One of the eleven things whose level gold raises: a hero, a body part or a figure of the base. It knows its level,
/// its price, and what its card on the upgrade screen says.
struct UpgradeItem {
    enum Id { Tamsu, ZhuZhuXia, DaSheng, Gun, Armor, Grenade, Rocket, BaseWeapon, BaseLife, BaseLeaf, BaseTeam };
    enum class Kind { Hero, Part, Base };

    /// A figure as it is shown, at the present level or at the next.
    using Figure = std::function<std::string(bool next)>;
    struct Fact {
        const char* label;
        Figure figure;
    };

    /// In the order of `Id`.
    static std::span<const UpgradeItem> all();
    static const UpgradeItem& get(Id id) { return all()[id]; }
    /// Null for VazoDo, who has no level.
    static const UpgradeItem* ofHero(GameData::HeroType hero);
    static bool isOwned(GameData::HeroType hero);

    int level() const { return GameData::getInstance()->playerRecord.*levelField; }
    int cap() const { return PlayerGameData::highestOf(levelField); }
    bool isAtCap() const { return level() >= cap(); }

    /// For free, and no further than the cap. The caller saves the record.
    void raise(int levels) const;
    /// Buys the next level, unless the item is at its cap or gold is short. A popup tells of the latter, and of an item
    /// that is new.
    bool buy() const;
    /// Shows the item-obtained popup.
    void celebrate() const;

    const char* card; ///< Its node on the upgrade screen.
    Kind kind;
    int PlayerGameData::*levelField;
    std::function<int()> price;                   ///< Of the next level.
    std::optional<NodeHuoDe::Item> obtained = {}; ///< Nothing for what the player has from the start.
    int perkLevel = 0;                            ///< From here on a part has its skill, and a hero its second bonus.
    std::vector<Figure> growth;                   ///< Shown for both levels.
    std::vector<Fact> facts = {};                 ///< Shown for the present level alone.
};
