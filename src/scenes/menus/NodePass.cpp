/*
 * Draws the level map from the saved progress and opens whatever the player picks on it. The stars
 * of both difficulties lie in one array, so a switch only sets the shared isNormalMode and runs
 * fillMap again with other offsets. fillMap decides which passes, boxes and bosses are open.
 * Choosing a pass stores it as currentPass before the briefing is created, since the briefing
 * reads it from there; a box opens its own popup.
 */
#include "scenes/menus/NodePass.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/widgets/Button.h"
#include "game/GameData.h"
#include "scenes/CellSceneMain.h"
#include "scenes/menus/HardModeGuide.h"
#include "scenes/menus/NodeCowryBox.h"
#include "scenes/menus/NodePassIntroduce.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

using namespace vela2d;
using quxanta::UIManager;
using Tv::TvControl;

namespace {

constexpr Color kClosedTint{123, 123, 123};
constexpr int kMostStars = 3;
constexpr int kFirstBossPass = 5;

// The boss passes 5, 10, 15 and 16 are left out, as kGates decides when they open.
constexpr std::array kOrdinaryPasses{1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14};

/// A star on a land's last ordinary pass opens the way to its treasure box and its boss.
struct Gate {
    int key;
    int box;
    std::vector<int> bossPasses;
};
const std::array<Gate, 3> kGates{{{4, 1, {5}}, {9, 2, {10}}, {14, 3, {15, 16}}}};

std::string passName(int pass)
{
    return fmt::format("Pass_{}", pass);
}

bool isHardModeUnlocked()
{
    // Looks at the normal stars, which start at index 0, whichever difficulty is on show.
    return GameData::getInstance()->passProgress[kFirstBossPass - 1] > 0;
}

void setOpen(Widget* widget, bool isOpen)
{
    if (!widget)
        return;
    widget->setTouchEnabled(isOpen);
    widget->setColor(isOpen ? kWhite : kClosedTint);
}

} // namespace

bool NodePass::init()
{
    if (!loadLayout("XuanZeGuanKa/Node.csb"))
        return false;
    UIManager::getInstance()->playAllChildrenAnimation(root);
    AudioEngine::getInstance()->playBackgroundMusic("bgm/xuanzheguankaBgm.mp3", false);

    auto& data = *GameData::getInstance();
    data.getPassData();
    // Falls back to normal while hard is locked, even if isNormalMode was left false.
    showDifficulty(data.isNormalMode || !isHardModeUnlocked());
    setBtnCallback();

    if (!isHardModeUnlocked()) {
        for (const char* hint : {"pass_btnMenu", "Text_QHND", "Text_DQND", "Text_Normal", "Text_Hard"})
            showNode(root, hint, false);
    } else if (!data.passProgress[GameData::kHardGuideSeen]) {
        // Not yet: whoever opens the map gives it the keys afterwards, and would take them from the guide.
        runAction(act::call([this] { cutHardModelGuide(); }));
    }
    return true;
}

void NodePass::setBtnCallback()
{
    // Listed in pass order, because the loop below builds each button's name from the position:
    // the fifth entry goes to "Pass_5".
    static constexpr std::array kPassActions{
        &NodePass::btnPass_1Callback,  &NodePass::btnPass_2Callback,  &NodePass::btnPass_3Callback,
        &NodePass::btnPass_4Callback,  &NodePass::btnPass_5Callback,  &NodePass::btnPass_6Callback,
        &NodePass::btnPass_7Callback,  &NodePass::btnPass_8Callback,  &NodePass::btnPass_9Callback,
        &NodePass::btnPass_10Callback, &NodePass::btnPass_11Callback, &NodePass::btnPass_12Callback,
        &NodePass::btnPass_13Callback, &NodePass::btnPass_14Callback, &NodePass::btnPass_15Callback,
        &NodePass::btnPass_16Callback};
    static constexpr std::array kBoxActions{&NodePass::btnCowryBox_1Callback, &NodePass::btnCowryBox_2Callback,
                                            &NodePass::btnCowryBox_3Callback};

    on(root, Tv::NodeCallBack_Menu, [this] { keyMenuClicked(); });
    onBackKey([this] { keyBackClicked(); });
    for (int pass = 1; const auto action : kPassActions)
        onEnterKey(find(passName(pass++)), std::bind_front(action, this));
    for (int box = 1; const auto action : kBoxActions)
        onEnterKey(find(NodeCowryBox::buttonName(box++)), std::bind_front(action, this));
}

void NodePass::keyMenuClicked()
{
    if (!isHardModeUnlocked())
        return;
    showDifficulty(!GameData::getInstance()->isNormalMode);
    // The control used last may be closed on the other difficulty, so its raised tag is undone
    // before the focus is settled anew.
    forgetLastControl();
    TvControl::onHintCancel();
}

void NodePass::keyBackClicked()
{
    close();
    CellSceneMain::playMusic(); // the map's tune plays only once, and would leave the lobby silent
}

void NodePass::showDifficulty(bool normal)
{
    // Popups opened from the map read this flag for their briefing or awards, so it has to change
    // together with the picture.
    GameData::getInstance()->isNormalMode = normal;
    normal ? setNormalPass() : setHardPass();
    showNode(root, "NormalModel", normal);
    showNode(root, "Text_Normal", normal);
    showNode(root, "HardModel", !normal);
    showNode(root, "Text_Hard", !normal);
}

void NodePass::setNormalPass()
{
    fillMap(0, GameData::kNormalBoxesOpened);
}

void NodePass::setHardPass()
{
    // The hard stars follow the normal ones: hard pass 3 is at kPassCount + 2.
    fillMap(GameData::kPassCount, GameData::kHardBoxesOpened);
}

void NodePass::fillMap(int firstStars, int firstBox)
{
    const auto& progress = GameData::getInstance()->passProgress;
    const auto starsOf = [&](int pass) { return progress.at(firstStars + pass - 1); };

    bool allWon = true; // of the ordinary passes so far
    for (const int pass : kOrdinaryPasses) {
        const bool isWon = starsOf(pass) > 0;
        // The next pass opens once all earlier ordinary ones are won and the one just before it
        // has a star. The second test matters for 6 and 11, which follow a boss: with 1 to 4 won
        // and 5 not, pass 6 stays closed. A pass already won stays open whatever came before it.
        const bool isNext = allWon && (pass == 1 || starsOf(pass - 1) > 0);
        showOrdinaryPass(pass, starsOf(pass), isWon || isNext);
        allWon = allWon && isWon;
    }

    bool isReached = true;
    for (const Gate& gate : kGates) {
        // The gates form a chain, so a star on pass 9 opens box 2 and boss 10 only if pass 4 has
        // one too. A star on 14 then opens 15 and 16 together.
        isReached = isReached && starsOf(gate.key) > 0;
        showBox(gate.box, isReached, progress.at(firstBox + gate.box - 1) == 1);
        for (const int pass : gate.bossPasses)
            setOpen(find<Widget>(passName(pass)), isReached);
    }
}

void NodePass::showOrdinaryPass(int pass, int stars, bool isOpen)
{
    Node* stone = find(passName(pass));
    if (!stone)
        return;
    stone->setColor(isOpen ? kWhite : kClosedTint);
    setOpen(stone->getChildByName<Widget>("Node_Size"), isOpen);
    showNode(stone, "jinxing", isOpen); // "under way": the pennant
    showNode(stone, "suo", false);      // "lock"
    // Each star is set either way, because the same stones are redrawn when the difficulty
    // changes: two stars show xing_1 and xing_2 and hide xing_3.
    for (int star = 1; star <= kMostStars; ++star)
        showNode(stone, fmt::format("xing_{}", star), star <= stars);
}

void NodePass::showBox(int box, bool isReached, bool isOpened)
{
    auto* button = find<Button>(NodeCowryBox::buttonName(box));
    // Must run before showOnMap, which turns an opened box off again and reads the touch state to
    // decide on the glitter.
    setOpen(button, isReached);
    NodeCowryBox::showOnMap(button, isOpened);
}

void NodePass::cutHardModelGuide()
{
    // The guide's menu key ends in the usual switch, so trying it out really changes the
    // difficulty.
    open(HardModeGuide::create([this] { keyMenuClicked(); }));
}

void NodePass::btnPass_1Callback()
{
    auto& data = *GameData::getInstance();
    // During the tutorial the briefing is skipped, so the pass is set here and the battle starts
    // at once.
    if (!data.newPlayerGuide)
        return choosePass(1);
    data.currentPass = 1;
    NodePassIntroduce::startBattle();
}

void NodePass::choosePass(int pass)
{
    GameData::getInstance()->currentPass = pass;
    addPassIntroduceNode();
}

void NodePass::addPassIntroduceNode()
{
    open(NodePassIntroduce::create());
}

void NodePass::chooseCowryBox(int box)
{
    FileUtils::getInstance()->addSearchPath("baoxiangkaiqi");
    open(NodeCowryBox::create(box));
}
