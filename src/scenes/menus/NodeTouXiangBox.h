#pragma once

#include "game/GameData.h"
#include "tv/Popup.h"

/// The hero chooser ("portrait box"): four cards around the lobby's stage, on which the focused hero appears. Enter
/// chooses a hero who is owned, and offers one who is not.
class NodeTouXiangBox : public Tv::Popup {
public:
    using _PetType = GameData::HeroType;

    static std::shared_ptr<NodeTouXiangBox> create() { return make<NodeTouXiangBox>(); }
    bool init() override;

    /// Called whenever that hero's button gets the focus.
    void setOverPetCallback(_PetType hero, std::function<void()> callback);
    /// Call it once the chooser is the top layer: it ends by focusing the current hero.
    void setBtnCallback();

private:
    /// Null for a value that is no hero.
    Node* buttonOf(_PetType hero) const;
    void setBtnType();
    void moveFocusToSelectNode();
    void keyBackClicked();

    void choose(_PetType hero);
    void btnVazoDoOnEnter() { choose(GameData::VazoDo); }
    void btnTamsuOnEnter() { choose(GameData::Tamsu); }
    void btnZhuZhuXiaOnEnter() { choose(GameData::ZhuZhuXia); }
    void btnDaShengOnEnter() { choose(GameData::DaSheng); }

    void addBuyHeroBox(_PetType hero);
    void buyHero(_PetType hero);

    std::array<std::function<void()>, 4> overPetCallbacks;
};
