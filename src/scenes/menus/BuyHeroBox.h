#pragma once

#include "game/GameData.h"
#include "tv/Popup.h"

/// Presents a hero with its price, over the menu that is its parent. Enter and back both hand the keys back to that
/// menu; enter then has it buy the hero.
class BuyHeroBox : public Tv::Popup {
public:
    static constexpr int kZOrder = 2;

    /// Null for a hero who is not for sale.
    static std::shared_ptr<BuyHeroBox> create(GameData::HeroType hero, std::function<void()> buy)
    {
        return make<BuyHeroBox>(hero, std::move(buy));
    }

    BuyHeroBox(GameData::HeroType hero, std::function<void()> buy) : hero(hero), buy(std::move(buy)) {}
    bool init() override;

private:
    GameData::HeroType hero;
    std::function<void()> buy;
};
