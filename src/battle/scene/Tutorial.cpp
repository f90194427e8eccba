// A new player's first battle: a fight that is already on, and eleven pictures that teach the keys.

#include "battle/CellSceneGame.h"
#include "battle/display/Stagecraft.h"
#include "battle/scene/Controls.h"
#include "battle/worms/WormLayer.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <utility>

using namespace vela2d;

namespace {

/// The steps that ask for more than being read.
enum Step { AddAGun = 5, WaitForLeaves = 7, SendIt = 8, AddTwoGuns = 9, SendThem = 10, HandOver = 11 };

constexpr int kLeavesForTwoGuns = 100;
constexpr float kWatchSeconds = 5;
constexpr float kMarkedSquadY = 220;

// Each digit of body is the number of a part in Worm::_WormBody, in building order: "122" is part
// 1 followed by two of part 2.
struct Skirmisher {
    const char* body;
    Vec2 position;
};
constexpr Skirmisher kOurs[] = {{"2", {840, 360}}, {"2", {840, 300}}, {"122", {840, 240}}, {"1122", {860, 175}}};
constexpr Skirmisher kTheirs[] = {{"2", {960, 360}}, {"2", {960, 300}}, {"122", {960, 240}}, {"1122", {960, 180}}};

void enterFight(WormLayer& layer, const std::shared_ptr<Worm>& squad, Vec2 position)
{
    layer.addChild(squad);
    // wormStartAttack puts the squad at a random spot at its own end of the map, so the wanted
    // position has to be set after it.
    squad->wormStartAttack();
    squad->placeOnLane(position);
}

} // namespace

void CellSceneGame::addGuideWorm()
{
    for (const auto& [body, position] : kOurs) {
        const auto squad = Worm::create(Worm::_WormType::Player, *this);
        for (const char digit : std::string_view(body))
            squad->setPlayerBody(static_cast<Worm::_WormBody>(digit - '0'));
        enterFight(*playerWormLayer, squad, position);
    }
    for (const auto& [body, position] : kTheirs)
        enterFight(*enemyWormLayer, buildEnemy({.body = body}), position);
    clearWorkbench();
}

bool CellSceneGame::isWaitingForLeaves() const
{
    return guideStep == WaitForLeaves;
}

Node* CellSceneGame::openGuide()
{
    Node* guide = openPopup("ZhanDouJieMian/TanChuang/Guide/Node.csb", screenCentre());
    playTimeline(guide, true);
    loopNested(guide);
    return guide;
}

void CellSceneGame::showGuidePicture(const Node& guide, const std::string& picture)
{
    // HandOver is the last step, so it also serves as the number of pictures to hide. Adding a
    // step means moving it along.
    for (int step = 1; step <= HandOver; ++step)
        showNode(&guide, "guide_" + std::to_string(step), false);
    showNode(&guide, picture);
}

// Shows the picture for guideStep and prepares what that step needs. The popup is opened once and
// then reused: passGuideCallback hides it and resumes the battle, and this pauses and shows it
// again.
void CellSceneGame::passGuide()
{
    if (guideLayer) {
        pause();
        guideLayer->setVisible(true);
        refocus();
    } else {
        guideLayer = openGuide();
    }
    showGuidePicture(*guideLayer, "guide_" + std::to_string(guideStep));

    const bool addsGuns = guideStep == AddAGun || guideStep == AddTwoGuns;
    // The keys are bound afresh at each step, with the answer fixed for that step. While waiting
    // for leaves, neither key moves the tutorial on.
    const auto advanceIf = [this](bool isTheKey) {
        return [this, isTheKey] {
            if (isTheKey)
                passGuideCallback();
        };
    };
    onKey(guideLayer, "guide_btnOK", Tv::NodeCallBack_Up, advanceIf(addsGuns));
    onKey(guideLayer, "guide_btnOK", Tv::NodeCallBack_Enter, advanceIf(!addsGuns && !isWaitingForLeaves()));

    unmarkGuideSquad();
    if (guideStep == WaitForLeaves) {
        startLeafGrowth();
    } else if (guideStep == AddTwoGuns) {
        // What grew meanwhile counts towards the gift, so that the store shows no more than it holds.
        leaves = std::min(leaves + kLeavesForTwoGuns, leafCap());
        setLeafText();
    }
}

void CellSceneGame::passGuideCallback()
{
    if (guideStep == AddAGun || guideStep == AddTwoGuns)
        creationWorm(Worm::_WormBody::Gun);
    // The first press finds guideGunAdded false, sets it and returns with the picture still up.
    // The second finds it true and goes on, so two guns are added.
    if (guideStep == AddTwoGuns && !std::exchange(guideGunAdded, true))
        return;

    resume();
    guideLayer->setVisible(false);
    refocus();
    // The switch looks at the step just finished, while guideStep already holds the next one,
    // which passGuide then shows.
    switch (guideStep++) {
    // The clock and the enemy's wait start with the first squad sent; the second sending goes
    // straight to SendThem.
    case SendIt:
        startClock();
        startEnemyWait();
        [[fallthrough]];
    case SendThem:
        sendMarkedSquad();
        battleRoot->after(kWatchSeconds, [this] { passGuide(); });
        break;
    case HandOver: setBtnCallback(); break;
    // Steps with nothing to watch lead directly to the next picture.
    default: passGuide();
    }
}

void CellSceneGame::sendMarkedSquad()
{
    // This must be kept before the dispatch, which clears pendingSquad.
    guideSquad = pendingSquad;
    dispatchCreationWorm();
    if (!guideSquad)
        return;
    // The dispatch chose a random height on the lane. The x is kept and only the height is fixed,
    // so the marker appears at a known level.
    guideSquad->placeOnLane({guideSquad->getPositionX(), kMarkedSquadY});

    const auto marker = Sprite::create("tongyong/goon.png");
    const auto words = Sprite::create("tongyong/goon_word_g.png");
    if (!marker || !words)
        return;
    marker->setPosition({-20, 110});
    words->setPosition(marker->localBounds().origin() + Vec2{26, 75});
    // The words hang on the marker, so unmarkGuideSquad removes both by removing the marker.
    marker->addChild(words);
    guideSquad->addChild(marker);
    guideMarker = marker;
}

// Called for every picture, including those shown when no squad is marked, hence the test.
void CellSceneGame::unmarkGuideSquad()
{
    if (guideMarker)
        guideMarker->removeFromParent();
    guideSquad = nullptr;
}
