/*
 * Shows the briefing for the current pass and leads on to the battle or the upgrade menu. setNode
 * first fetches the stars and the briefing for the current pass and difficulty, and the setters
 * after it only lay these out. Enemy parts are decoded from a short string and placed in a grid,
 * each from a layout of its own. Starting the battle clears the whole interface first.
 */
#include "scenes/menus/NodePassIntroduce.h"

#include "battle/CellSceneGame.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "game/GameData.h"
#include "scenes/CellSceneMain.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

using namespace vela2d;
using quxanta::UIManager;

namespace {

constexpr Vec2 kFirstEnemy{250, 280};
constexpr Vec2 kEnemySpacing{110, -90};
constexpr int kEnemiesPerRow = 3;
constexpr float kEliteScale = 1.1f;

} // namespace

// Needs no briefing to exist, so the tutorial can call it directly from the map; currentPass must
// be set beforehand.
void NodePassIntroduce::startBattle()
{
    UIManager::getInstance()->removeAllRoot();
    CellSceneGame::getInstance()->start();
}

bool NodePassIntroduce::init()
{
    FileUtils::getInstance()->addSearchPath("guankajieshao");
    if (!loadLayout("guankajieshao/NewFolder/MainScene.csb"))
        return false;
    setNode();
    setBtnCallback();
    return true;
}

void NodePassIntroduce::setNode()
{
    auto& data = *GameData::getInstance();
    // Passes count from 1 and the briefings from 0. Both members must be filled before the setters
    // below, which read them.
    stars = data.starsOf(data.currentPass);
    briefing = (data.isNormalMode ? data.passIntroduceNormal : data.passIntroduceHard).at(data.currentPass - 1);

    setStar();
    setTaskAndCondition();
    setAwards();
    setEnemyBodys();
}

void NodePassIntroduce::setStar()
{
    const auto& data = *GameData::getInstance();
    // Counts along with the names: with two stars, the first two nodes are shown and the third is
    // hidden.
    for (int star = 1; const char* starName : {"level_star", "level_star2", "level_star3"})
        showNode(root, starName, star++ <= stars);
    showNode(root, "putong", data.isNormalMode); // "normal"
    showNode(root, "emeng", !data.isNormalMode); // "nightmare"
    writeText(root, "Text_PassIntroducePassNum", std::to_string(data.currentPass));
}

void NodePassIntroduce::setTaskAndCondition()
{
    writeText(root, "Text_Task", briefing.task);
    writeText(root, "Text_Condition", briefing.condition);
    writeText(root, "Text_JieShaoTitle", briefing.jieShaoTitle);
}

void NodePassIntroduce::setAwards()
{
    writeText(find("GoldAward"), "num", std::to_string(briefing.goldAward));
}

/// Each digit is a part's code, and a comma marks the part after it as elite.
void NodePassIntroduce::setEnemyBodys()
{
    // Commas take no place in the grid. "12,3" gives parts 1 and 2 as ordinary in places 0 and 1,
    // and part 3 as elite in place 2; the mark lasts for one part only.
    int place = 0;
    bool isElite = false;
    for (const char code : briefing.enemyBodys) {
        if (code != ',')
            addEnemyBody(code - '0', place++, isElite);
        isElite = code == ',';
    }
}

void NodePassIntroduce::addEnemyBody(int code, int place, bool isElite)
{
    const auto box = UIManager::getInstance()->loadCSB("guankajieshao/NewFolder/NodeBox.csb", "");
    // The place has already been counted, so a box that fails to load leaves a gap and the others
    // stay where they are.
    if (!box)
        return;
    if (auto* picture = box->findDescendant<Sprite>("pic"))
        picture->setTexture(fmt::format("touxiang/wuqi{}.png", code));
    writeText(box.get(), "num", fmt::format("Lv.{}", briefing.enemyLv));
    showNode(box.get(), "jingying", isElite); // "elite"
    showNode(box.get(), "xunzhang", isElite); // "medal"

    // Fills rows of three from the left, each row 90 lower: place 4 is column 1 of row 1, at 250 +
    // 110 = 360 and 280 - 90 = 190.
    const int column = place % kEnemiesPerRow;
    const int row = place / kEnemiesPerRow;
    box->setPosition(kFirstEnemy + Vec2{kEnemySpacing.x * column, kEnemySpacing.y * row});
    box->setScale(isElite ? kEliteScale : 1);
    root->addChild(box);
}

void NodePassIntroduce::setBtnCallback()
{
    onBackKey([this] { keyBackClicked(); });
    onEnterKey(find("btnBack"), [this] { passIntroduce_btnBackCallback(); });
    onEnterKey(find("btnUp"), [this] { passIntroduce_btnUpCallback(); });
    onEnterKey(find("btnStart"), [this] { passIntroduce_btnStartCallback(); });
}

void NodePassIntroduce::passIntroduce_btnUpCallback()
{
    close();
    CellSceneMain::getInstance()->btnUpGradeCallback();
}

void NodePassIntroduce::passIntroduce_btnStartCallback()
{
    // Does not use close, since there is no need to hand the keys to the map when startBattle
    // removes every root next.
    removeFromParent();
    startBattle();
}
