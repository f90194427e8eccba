// The pause menu, and the ways out of a battle.

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/display/Stagecraft.h"
#include "battle/scene/Controls.h"
#include "engine/widgets/Widget.h"

using namespace vela2d;

namespace {

constexpr Color kGreyedOut{143, 143, 143};

} // namespace

void CellSceneGame::keyBackClicked()
{
    gamePause();
}

void CellSceneGame::gamePause()
{
    addSearchPath("Pause");
    Node* menu = openPopup("Pause/MainScene.csb");
    showHeroPortrait(*menu, "hero");
    // Greys the button out when there is no skill to cast. The key handler below is bound all the
    // same, but keyMenuClicked() checks again and casts nothing.
    if (auto* cast = menu->findDescendant<Widget>("pause_btnCastSkill"); cast && !isHeroSkillReady()) {
        cast->setTouchEnabled(false);
        cast->setColor(kGreyedOut);
    }

    onKey(menu, "pause_btnMenu", Tv::NodeCallBack_Enter, [this] { btnChoosePassCallback(); });
    onKey(menu, "pause_btnRestart", Tv::NodeCallBack_Enter, [this] { btnRestartCallback(); });
    onKey(menu, "pause_btnContinue", Tv::NodeCallBack_Enter, [this] { btnContinueCallback(); });
    onKey(menu, "pause_btnCastSkill", Tv::NodeCallBack_Enter, [this] { btnCastSkillCallback(); });
    // Shows the mission over the menu. By now `firstIntro` is cleared, so its OK button only
    // closes it.
    onKey(menu, "pause_btnRenWu", Tv::NodeCallBack_Enter, [this] { pushRenWuJieShaoNode(); });
}

void CellSceneGame::btnContinueCallback()
{
    // The menu is found by its node name, so the call does nothing when no menu is open.
    if (Node* menu = battleRoot->getChildByName("PauseNode"))
        closePopup(menu);
}

void CellSceneGame::btnCastSkillCallback()
{
    // The menu goes first, because keyMenuClicked() ignores the key while the battle is paused.
    btnContinueCallback();
    keyMenuClicked();
}

void CellSceneGame::btnMenuCallback()
{
    deleteCellSceneGame();
    onLeave();
}

void CellSceneGame::btnUpCallback()
{
    // The wish is left in the game data, which outlasts the battle, and has to be there before
    // btnMenuCallback() takes the battle down. btnChoosePassCallback() works the same way.
    gameData().openUpgradeOnReturn = true;
    btnMenuCallback();
}

void CellSceneGame::btnChoosePassCallback()
{
    gameData().openPassSelectOnReturn = true;
    btnMenuCallback();
}

void CellSceneGame::btnRestartCallback()
{
    // The old battle has to go first, so that getInstance() does not hand it back and start() is
    // not called on a battle that is over.
    deleteCellSceneGame();
    getInstance()->start();
}
