/*
 * Wires the lobby's seven buttons for the arrow, enter and back keys and opens what they lead to.
 * registerButtons walks kFocusMap to give each button its arrow targets and a focus handler, then
 * adds the enter and back handlers. Gaining the focus runs through showFocusOn, which updates the
 * highlights and opens or removes the account box. Four menus open through openMenu, which clears
 * those marks first; the store and the activity page are started through their own singletons. All
 * this relies on root, which initScene sets.
 */
#include "scenes/CellSceneMain.h"

#include "engine/files/FileUtils.h"
#include "scenes/CellUiHuoDong.h"
#include "scenes/NodeZhangHaoBox.h"
#include "scenes/menus/NodeChouJiang.h"
#include "scenes/menus/NodePass.h"
#include "scenes/menus/NodeTouXiangBox.h"
#include "scenes/menus/NodeUpGrade.h"
#include "store/NodeStore.h"
#include "tv/TvControl.h"
#include "ui/ZOrder.h"

#include <utility>

using namespace quxanta;
using namespace vela2d;
using Tv::TvControl;

namespace {

constexpr std::string_view kStart = "DaTingProjectNode_KaiShi";
constexpr std::string_view kStore = "btnStore";
constexpr std::string_view kHeroes = "btnTouXiang";
constexpr std::string_view kAccount = "btnZhangHao";
constexpr std::string_view kUpgrade = "btnUpGrade";
constexpr std::string_view kActivity = "DaTingProjectNode_HuoDong";
constexpr std::string_view kWheel = "DaTingProjectNode_QianDao";
constexpr std::string_view kNone;

/// Where each arrow leads from a button.
struct Neighbours {
    // Names of layout nodes, with kNone for an arrow that leads nowhere; for example, right from
    // kStart goes to kUpgrade, and down from kUpgrade returns to kStart.
    std::string_view button, up, down, left, right;
};

// clang-format off
constexpr std::array<Neighbours, 7> kFocusMap{{
    // button   up        down       left       right
    {kStart,    kHeroes,  kNone,     kActivity, kUpgrade},
    {kStore,    kNone,    kUpgrade,  kAccount,  kNone},
    {kHeroes,   kAccount, kStart,    kWheel,    kUpgrade},
    {kAccount,  kNone,    kWheel,    kNone,     kStore},
    {kUpgrade,  kStore,   kStart,    kHeroes,   kNone},
    {kActivity, kWheel,   kNone,     kNone,     kStart},
    {kWheel,    kAccount, kActivity, kActivity, kHeroes},
}};
// clang-format on

constexpr std::string_view kAccountArrow = "btn_chakanxiangqing"; // "see details"
constexpr float kArrowOpen = 0;
constexpr float kArrowClosed = 90;

} // namespace

void CellSceneMain::registerButtons()
{
    TvControl& tv = *TvControl::getInstance();
    for (const Neighbours& entry : kFocusMap) {
        Node* button = find(entry.button);
        const auto lead = [&](Tv::_NodeCallBackType arrow, std::string_view to) {
            // The target is looked up once, here, and held by the closure as a NodeRef, so a later
            // key press does no search by name.
            tv.on(button, arrow, [&tv, next = NodeRef<>(to == kNone ? nullptr : find(to))] { tv.MoveFocusTo(next); });
        };
        lead(Tv::NodeCallBack_Up, entry.up);
        lead(Tv::NodeCallBack_Down, entry.down);
        lead(Tv::NodeCallBack_Left, entry.left);
        lead(Tv::NodeCallBack_Right, entry.right);
        // The captured name is a view of a string literal, so it stays valid after the loop has
        // ended.
        tv.on(button, Tv::NodeCallBack_GetFocus, [this, name = entry.button] { showFocusOn(name); });
    }
    // A popup takes the focus without the button hearing of it, so gaining the focus is what tidies up.
    showFocusOn(kStart);

    tv.on(find(kStart), Tv::NodeCallBack_Enter, [this] { btnStartCallback(); });
    tv.on(find(kStore), Tv::NodeCallBack_Enter, [this] { btnStoreCallback(); });
    tv.on(find(kHeroes), Tv::NodeCallBack_Enter, [this] { btnTouXiangCallback(); });
    tv.on(find(kUpgrade), Tv::NodeCallBack_Enter, [this] { btnUpGradeCallback(); });
    tv.on(find(kWheel), Tv::NodeCallBack_Enter, [this] { btnChouJiangCallback(); });
    tv.on(find(kActivity), Tv::NodeCallBack_Enter, [] { CellUiHuoDong::getInstance()->start(); });
    tv.on(find(kAccount), Tv::NodeCallBack_Back, [this] { removeZhangHaoBoxNode(); });
}

void CellSceneMain::showFocusOn(std::string_view button)
{
    showNode(root, "kaishiyouxi_huangkuang", button == kStart);
    showNode(root, "Node_TouXiangTip", button == kHeroes);
    // Both branches may run repeatedly: opening returns early while a box is there, and removing
    // without a box merely turns the arrow back.
    button == kAccount ? btnZhangHaoCallback() : removeZhangHaoBoxNode();
}

void CellSceneMain::openMenu(const char* folder, const std::shared_ptr<Tv::Popup>& menu, int z)
{
    if (!root || !menu)
        return;
    FileUtils::getInstance()->addSearchPath(folder);
    // kNone matches no button here, so both highlights go out and the account box closes before
    // the menu opens.
    showFocusOn(kNone);
    menu->openOn(root, z);
}

void CellSceneMain::btnStartCallback()
{
    openMenu("XuanZeGuanKa", NodePass::create(), ZOrder::kMenu);
}

void CellSceneMain::btnStoreCallback()
{
    NodeStore::getInstance()->start();
}

void CellSceneMain::btnTouXiangCallback()
{
    const auto chooser = NodeTouXiangBox::create();
    if (!chooser)
        return;
    openMenu("TouXiangBox", chooser, ZOrder::kHeroChooser);
    // Each hero's callback swaps the one on the stage through playRoleAnimation, which keeps
    // heroes loaded earlier for reuse.
    chooser->setOverPetCallback(GameData::VazoDo, [this] { playRoleAnimation_VazoDo(); });
    chooser->setOverPetCallback(GameData::Tamsu, [this] { playRoleAnimation_Tamsu(); });
    chooser->setOverPetCallback(GameData::ZhuZhuXia, [this] { playRoleAnimation_ZhuZhuXia(); });
    chooser->setOverPetCallback(GameData::DaSheng, [this] { playRoleAnimation_DaSheng(); });
    chooser->setBtnCallback();
}

void CellSceneMain::btnUpGradeCallback()
{
    openMenu("ShengJiJieMian", NodeUpGrade::create(), ZOrder::kMenu);
}

void CellSceneMain::btnChouJiangCallback()
{
    openMenu("ChouJiang", NodeChouJiang::create(), ZOrder::kMenu);
}

void CellSceneMain::btnZhangHaoCallback()
{
    if (!root || accountBox)
        return;
    FileUtils::getInstance()->addSearchPath("ZhangHaoBox");
    const auto box = NodeZhangHaoBox::create();
    root->addChild(box);
    accountBox = box;
    if (Node* arrow = find(kAccountArrow))
        arrow->setRotation(kArrowOpen);
}

void CellSceneMain::removeZhangHaoBoxNode()
{
    // The member is emptied before the box is detached, so a second call finds no box and
    // btnZhangHaoCallback can open a new one.
    if (Node* box = std::exchange(accountBox, nullptr))
        box->removeFromParent();
    if (Node* arrow = find(kAccountArrow))
        arrow->setRotation(kArrowClosed);
}
