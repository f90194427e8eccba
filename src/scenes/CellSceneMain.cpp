/*
 * Builds the lobby from its layout and keeps one hero on its stage. initScene drops what an
 * earlier lobby left in the members, loads the layout, hands it to UIManager, registers the
 * buttons, and last opens a menu if GameData asks for one. The label writers and the button code
 * look their nodes up under root, so root has to be set before they run. Heroes are loaded on
 * first showing and afterwards only hidden and shown.
 */
#include "scenes/CellSceneMain.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Text.h"
#include "game/NoticeAward.h"
#include "game/PairText.h"
#include "net/CellLogin.h"
#include "net/CellUiLogin.h"
#include "scenes/CellUiYueKaAward.h"
#include "scenes/QuitBox.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

#include <utility>

using namespace quxanta;
using namespace vela2d;
using Tv::TvControl;

namespace {

constexpr Color kTextOutlineColor{80, 3, 3};
constexpr int kTextOutline = 2;
constexpr int kAboveTheHero = 1;

} // namespace

NodePtr CellSceneMain::initScene()
{
    FileUtils::getInstance()->addSearchPath("DaTing");
    // The object is a singleton and outlives its scenes, so references into an earlier layout are
    // emptied before the new one is loaded; a filled roles entry could otherwise count as a loaded
    // hero.
    accountBox = currentRole = {};
    roles = {};
    playMusic();

    const NodePtr layout = UIManager::getInstance()->loadCSB("DaTing/DaTing_MainNode.csb");
    root = layout;
    if (!layout)
        return nullptr;
    UIManager::getInstance()->setSceneRoot(root);
    playTimeline(root, true);
    if (Node* changeHero = root->getChildByName("Menu_Genghuanjiaose"))
        changeHero->setLocalZOrder(kAboveTheHero);

    TvControl::getInstance()->CheckAllNodes(root);
    TvControl::getInstance()->on(root, Tv::NodeCallBack_Back, [] { askToQuit("是否现在退出？"); });
    // Logging in again after a lost link leaves the player where they are.
    CellUiLogin::getInstance()->setLoginSuccessCallBack(nullptr);
    registerButtons();

    const SelfProtocolData& player = CellLogin::getInstance()->getSelfProtocolData();
    write("Text_Name", player.nickName);
    write("Text_ID", player.userId);
    setGoldText();

    GameData& data = *GameData::getInstance();
    // exchange clears the flag as it reads it, so one request opens the menu on one return and not
    // again on the next.
    if (std::exchange(data.openUpgradeOnReturn, false))
        btnUpGradeCallback();
    if (std::exchange(data.openPassSelectOnReturn, false))
        btnStartCallback();
    return layout;
}

void CellSceneMain::playMusic()
{
    AudioEngine::getInstance()->playBackgroundMusic("bgm/MenuSceneBgm.mp3", true);
}

void CellSceneMain::setGoldText()
{
    write("Main_TextGold", std::to_string(GameData::getInstance()->playerRecord.gold));
}

void CellSceneMain::write(std::string_view label, std::string text) const
{
    if (auto* widget = find<Text>(label)) {
        widget->setString(std::move(text));
        widget->enableOutline(kTextOutlineColor, kTextOutline);
    }
}

void CellSceneMain::processYuekaAward(const NoticeAward& award)
{
    if (award.text2 != NoticeAward::kMonthCardPaidToday)
        return;
    // setData writes into the popup that start opens, so start comes first.
    CellUiYueKaAward::getInstance()->start();
    CellUiYueKaAward::getInstance()->setData(award.value3, PairText::leadingNumber(award.text1));
}

void CellSceneMain::playPetAnimation()
{
    const GameData::HeroType hero = GameData::getInstance()->currentHero;
    // roles has four entries and at() throws beyond them, so a hero outside the range is skipped
    // here.
    if (hero >= GameData::VazoDo && hero <= GameData::DaSheng)
        playRoleAnimation(hero);
}

void CellSceneMain::playRoleAnimation(GameData::HeroType hero)
{
    NodeRef<>& role = roles.at(hero);
    if (root && !role) {
        const std::string name = GameData::heroName(hero);
        FileUtils::getInstance()->addSearchPath(name);
        const NodePtr layout = UIManager::getInstance()->loadCSB(fmt::format("{0}/{0}_MainNode.csb", name));
        root->addChild(layout);
        role = layout;
    }
    // Without a node, or for the hero already on show, nothing changes, so a running animation is
    // not restarted.
    if (!role || role == currentRole)
        return;

    if (currentRole) {
        currentRole->stopAllActions();
        UIManager::stopAllChildrenAnimation(currentRole);
        currentRole->setVisible(false);
    }
    currentRole = role;
    role->setPosition(Director::getInstance()->getVisibleCenter());
    role->setVisible(true);
    playTimeline(role, true);
    UIManager::playAllChildrenAnimation(role);
}
