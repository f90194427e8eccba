#pragma once

#include "tv/Popup.h"

/// The "obtained" popup: it shows off a hero or a body part that the player has just bought or won.
///
///     if (const auto popup = NodeHuoDe::create())
///         popup->playPetAnimation(NodeHuoDe::Armor);
class NodeHuoDe : public Tv::Popup {
public:
    enum Item : int { Tamsu = 1, ZhuZhuXia, DaSheng, Armor, Grenade, Rocket };

    static std::shared_ptr<NodeHuoDe> create() { return make<NodeHuoDe>(); }
    bool init() override;

    /// A number that is no `Item` shows nothing.
    void playPetAnimation(int number);

private:
    void setBtnCallback();
    /// Bound to enter: the back key does nothing here.
    void keyBackClicked() { close(); }
};
