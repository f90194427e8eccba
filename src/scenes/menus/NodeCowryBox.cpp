/*
 * Opens a treasure box: the popup plays its timeline and sound, shows the two parts inside, and
 * after two seconds swaps a placeholder for the OK button. Nothing is awarded until OK is pressed;
 * then both parts are raised, the box is marked as opened, everything is saved and the map's
 * button is redrawn. Both kBoxes and the progress flags are indexed by the box number less one.
 */
#include "scenes/menus/NodeCowryBox.h"

#include "engine/audio/AudioEngine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/GameData.h"
#include "scenes/menus/UpgradeItem.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

using namespace vela2d;

namespace {

constexpr Vec2 kPosition{480, 300};
constexpr float kOpeningSeconds = 2;

struct Award {
    UpgradeItem::Id part;
    const char* image;
    const char* nameNode; ///< The layout's text that says what the part is called.
};
constexpr Award kGun{UpgradeItem::Gun, "touxiang/jiqiang.png", "jiqiang"};
constexpr Award kArmor{UpgradeItem::Armor, "touxiang/jiake.png", "jiake"};
constexpr Award kGrenade{UpgradeItem::Grenade, "touxiang/shoulei.png", "shoulei"};
constexpr Award kRocket{UpgradeItem::Rocket, "touxiang/daodan.png", "huojian"};

constexpr std::array<std::array<Award, 2>, 3> kBoxes{{{kGun, kArmor}, {kArmor, kGrenade}, {kGrenade, kRocket}}};

} // namespace

std::string NodeCowryBox::buttonName(int box)
{
    return fmt::format("Box_{}", box);
}

void NodeCowryBox::showOnMap(Button* button, bool isOpened)
{
    if (!button)
        return;
    button->loadTexture(isOpened ? "tongyong/baoxiang_open.png" : "XuanZeGuanKa/baoxiang.png");
    // Touch is only ever switched off here, so a caller that reuses the button for another
    // difficulty has to switch it on first.
    if (isOpened)
        button->setTouchEnabled(false);
    // Follows the button's state, so a box that is still closed to the player does not glitter
    // either.
    showNode(button, "bxdh", button->isTouchEnabled()); // the glitter
}

// The difficulty is fixed when the box is created, so the levels shown, the levels given and the
// flag set all belong to the same one.
NodeCowryBox::NodeCowryBox(int box) : box(box), isNormalMode(GameData::getInstance()->isNormalMode) {}

bool NodeCowryBox::init()
{
    // The range check comes first, because setNode and btnOKCallback index kBoxes without checking
    // again.
    if (box < 1 || box > std::ssize(kBoxes) || !loadLayout("baoxiangkaiqi/NewFolder/MainScene.csb"))
        return false;
    root->setPosition(kPosition);
    playTimeline(root, false);
    AudioEngine::getInstance()->playEffect("bgm/Eff_Chest.mp3");
    after(kOpeningSeconds, [this] { offerAwards(); });
    setNode();
    setBtnCallback();
    return true;
}

void NodeCowryBox::setNode()
{
    for (int place = 1; const Award& award : kBoxes.at(box - 1)) {
        if (auto* picture = find<Sprite>(fmt::format("award_{}", place)))
            picture->setTexture(award.image);
        // The part's name is taken from a text already in the layout. On hard, a text "X" is
        // written out as "X+2".
        if (const auto* part = find<Label>(award.nameNode))
            writeText(root, fmt::format("name_{}", place), fmt::format("{}+{}", part->getString(), levelsAwarded()));
        ++place;
    }
}

void NodeCowryBox::setBtnCallback()
{
    onEnterKey(find("CowryBox_btnOK"), [this] { btnOKCallback(); });
}

void NodeCowryBox::offerAwards()
{
    showNode(root, "CowryBox_btnOK");
    showNode(root, "CowryBox_btnZhanWei", false); // "placeholder": it held the focus meanwhile
    offerFocus(find("CowryBox_btnOK"));
}

void NodeCowryBox::btnOKCallback()
{
    for (const Award& award : kBoxes.at(box - 1))
        UpgradeItem::get(award.part).raise(levelsAwarded());

    auto& data = *GameData::getInstance();
    // Each difficulty has a run of flags, one per box: box 3 sets the one two places after the
    // first.
    data.passProgress.at((isNormalMode ? GameData::kNormalBoxesOpened : GameData::kHardBoxesOpened) + box - 1) = 1;
    data.savePassGata();
    GameData::saveDataForServer();

    // The button belongs to the map, not to this popup, so it is looked up by name; showOnMap
    // ignores a null.
    showOnMap(quxanta::UIManager::getInstance()->findNode<Button>(buttonName(box)), true);
    close();
}
