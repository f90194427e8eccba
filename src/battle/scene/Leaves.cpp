// The player's leaves: how they grow, and everything on the interface that tells of them.

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/Rules.h"
#include "battle/display/Stagecraft.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Text.h"

#include <fmt/format.h>

#include <utility>

using namespace vela2d;

namespace {

constexpr Color kYellow{255, 255, 0};
constexpr float kGaugeYellowFrom = 40;
constexpr float kBeckonerX = 777.75f;
constexpr float kNoLeafSeconds = 0.8f;
constexpr int kFloatingTextZ = 100;

} // namespace

// The pace follows the player's leaf level, which picks a rate from the table. setGameScheduler()
// leaves this out in a breakout.
void CellSceneGame::startLeafGrowth()
{
    repeatAtRate("recoverLeaf", gameData().baseParameters.leafRecover.at(playerRecord().baseLeafLevel),
                 [this] { recoverLeaf(); });
}

void CellSceneGame::recoverLeaf()
{
    // Growth stops at the cap.
    leaves = std::min(leaves + 1, leafCap());
    setLeafText();
    // When the guide is waiting for leaves, the one that makes the pending squad affordable moves
    // it on. The text is already up to date by then.
    if (isWaitingForLeaves() && pendingSquad && leaves >= pendingSquad->needLeaf)
        passGuideCallback();
}

void CellSceneGame::setLeafText()
{
    // A breakout lives on a fixed stock, so its text compares the leaves with `yezi` instead of
    // the cap and does not turn red when full.
    const bool isStock = passModel == PassModel::Breakout;
    if (auto* text = hud<Text>("TextLeaf")) {
        text->setString(fmt::format("{}/{}", leaves, isStock ? yezi : leafCap()));
        text->setTextColor(!isStock && leaves == leafCap() ? kTextRed : kWhite);
    }
    if (auto* text = hud<Text>("TextTeamLength"))
        text->setString(std::to_string(squadLengthCap()));
    setDispatchGauge();
}

void CellSceneGame::seNeedLeafText()
{
    if (auto* text = hud<Text>("TextNeed"))
        text->setString(std::to_string(needLeaf));
    setDispatchGauge();
}

// Shows how near the leaves are to the price of the pending squad. It is called when either of
// them changes.
void CellSceneGame::setDispatchGauge()
{
    // Without a pending squad the cost is 0, which counts as not ready and does not show the grey
    // covers either.
    const int cost = pendingSquad ? pendingSquad->needLeaf : 0;
    const bool ready = cost > 0 && leaves >= cost;
    if (auto* dispatchGauge = hud<LoadingBar>("m_FightLoadingBar")) {
        dispatchGauge->setPercent(percentOf(static_cast<float>(leaves), static_cast<float>(cost)));
        // Green when the squad can be paid for, red below 40 percent, yellow in between: at a cost
        // of 100, 30 leaves are red, 60 yellow and 100 green.
        dispatchGauge->setColor(ready ? kGreen : dispatchGauge->getPercent() < kGaugeYellowFrom ? kRed : kYellow);
    }
    for (const char* name : {"ZDJM_huidiao1", "ZDJM_huidiao2"})
        if (Node* greyedOut = hud(name))
            greyedOut->setVisible(cost > 0 && !ready);

    Node* beckoner = hud("ZDJM_paiqianchongzi");
    // Stores the new state and compares it with the old one. This runs with every new leaf, and
    // without the test the beckoning would start afresh each time.
    if (std::exchange(dispatchReady, ready) == ready || !beckoner)
        return;
    beckoner->stopAllActions();
    // The swing may have been stopped halfway, so the node goes back to its own place; otherwise
    // each stop could shift it a little further.
    beckoner->setPositionX(kBeckonerX);
    if (ready)
        beckoner->runAction(act::forever(act::sequence({act::moveBy(0.3f, {10, 0}), act::moveBy(0.3f, {-10, 0})})));
}

void CellSceneGame::setMoneyText()
{
    writeText(battleRoot.get(), "ZhanDou_TextGold", std::to_string(playerRecord().gold));
}

void CellSceneGame::reduceLeafHint(int amount)
{
    floatText(fmt::format("-{}", amount), kTextRed, {250, 150});
}

void CellSceneGame::floatText(std::string text, Color color, Vec2 from)
{
    const auto label = std::make_shared<Text>(
        std::move(text), TextStyle{.font = kBattleFont, .fontSize = 30, .color = color, .outline = 2});
    label->setPosition(from);
    battleRoot->addChild(label, kFloatingTextZ);
    label->runAction(act::fadeOut(1.5f));
    // The label is gone after one second, when its rise ends; the longer fade has not run out by
    // then.
    label->runAction(act::sequence({act::moveBy(1, {0, 50}), act::removeSelf()}));
}

void CellSceneGame::noLeafHint()
{
    Node* mark = hud("ziyuanbuzu");
    // The mark's visibility shows that a hint is still running, so repeated calls within 0.8
    // seconds do not pile up.
    if (mark && !mark->isVisible()) {
        mark->setVisible(true);
        mark->runAction(act::sequence({act::delay(kNoLeafSeconds), act::hide()}));
    }
}

void CellSceneGame::tooLongHint()
{
    for (const char* name : {"TextTeamLength", "TextMaxTeamLength"})
        if (Node* label = hud(name))
            label->runAction(act::repeat(
                act::sequence({act::tintTo(0, kRed), act::delay(0.1f), act::tintTo(0, kWhite), act::delay(0.1f)}), 2));
}
