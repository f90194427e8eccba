#pragma once

#include "CellManager/CellScene.h"
#include "game/GameData.h"

struct NoticeAward;
namespace Tv {
class Popup;
}

/// The lobby, where the player returns between battles. The chosen hero stands on its stage, and its seven buttons open
/// every menu. CellSceneMainButtons.cpp has their keys and what they open.
class CellSceneMain : public CellScene, public vela2d::Singleton<CellSceneMain> {
public:
    vela2d::NodePtr initScene() override;
    void onRunThisSceneDone() override { playPetAnimation(); }

    /// For a menu that has played a tune of its own, when it closes.
    static void playMusic();
    void setGoldText();
    /// Shows the month card's gift, if the notice is of today's.
    void processYuekaAward(const NoticeAward& award);

    /// Puts the current hero on the stage.
    void playPetAnimation();
    void playRoleAnimation_VazoDo() { playRoleAnimation(GameData::VazoDo); }
    void playRoleAnimation_Tamsu() { playRoleAnimation(GameData::Tamsu); }
    void playRoleAnimation_ZhuZhuXia() { playRoleAnimation(GameData::ZhuZhuXia); }
    void playRoleAnimation_DaSheng() { playRoleAnimation(GameData::DaSheng); }

    void btnStartCallback(); ///< Level select.
    void btnStoreCallback();
    void btnTouXiangCallback(); ///< "Portrait": the hero chooser.
    void btnUpGradeCallback();
    void btnChouJiangCallback(); ///< "Prize draw": the wheel.
    void btnZhangHaoCallback();  ///< "Account": its box, which is open while its button has the focus.
    void removeZhangHaoBoxNode();

private:
    /// Null for a name that the layout lacks, and while another scene is running.
    template <class T = vela2d::Node>
    T* find(std::string_view name) const
    {
        return root ? root->findDescendant<T>(name) : nullptr;
    }
    void write(std::string_view label, std::string text) const;
    void playRoleAnimation(GameData::HeroType hero);

    void registerButtons();
    /// Shows what goes with that button's focus, and nothing of the others'.
    void showFocusOn(std::string_view button);
    void openMenu(const char* folder, const std::shared_ptr<Tv::Popup>& menu, int z);

    vela2d::NodeRef<> root;
    vela2d::NodeRef<> accountBox;
    vela2d::NodeRef<> currentRole;
    std::array<vela2d::NodeRef<>, 4> roles; ///< By hero; each is loaded when it is first shown in this lobby.
};
