#include "journeys/WayOut.h"

#include "engine/scene/Director.h"
#include "support/Arrows.h"
#include "support/GameTest.h"
#include "tv/FocusWidgets.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <utility>

using namespace support;
using vela2d::Node;

namespace {

/// Enough to sit through the tutorial, which cannot be left.
constexpr int kMostKeys = 400;
constexpr float kSecondsPerKey = 0.7f;
constexpr float kSecondsForAPayment = 20;

/// The buttons that lead outwards, the best first. A box's OK may quit the game.
constexpr std::array kExits{"KW_MESSAGE_BOX_CANCEL", "KW_MESSAGE_BOX_OK", "huode_btnOK",
                            "btnJieShao_OK",         "pause_btnMenu",     "win_btnMenu"};

const Node* focus()
{
    return Tv::TvControl::getInstance()->getFocus();
}

/// The focus layer that is drawn last.
const Node* frontLayer(const Node& node)
{
    if (!node.isVisible())
        return nullptr;
    for (auto child = node.getChildren().rbegin(); child != node.getChildren().rend(); ++child)
        if (const Node* layer = frontLayer(**child))
            return layer;
    return dynamic_cast<const Tv::TvLayer*>(&node);
}

const Node* frontLayer()
{
    return frontLayer(*vela2d::Director::getInstance()->getRunningScene());
}

std::string describe(const Node* node)
{
    std::string path;
    for (; node; node = node->getParent())
        if (const std::string& name = node->layoutPath().empty() ? node->getName() : node->layoutPath(); !name.empty())
            path += " < " + name;
    return path;
}

bool isInFront(std::string_view name)
{
    const Node* node = GameTest::shown(name);
    return node && node->isDescendantOf(frontLayer());
}

bool isOnTheTitle()
{
    const Node* root = quxanta::UIManager::getInstance()->getSceneRoot();
    return root && root->layoutPath().ends_with("IntroScene.csb");
}

} // namespace

testing::AssertionResult keysReachWhatIsInFront()
{
    const Node* front = frontLayer();
    if (!front) // the logos
        return testing::AssertionSuccess();
    if (!focus() || !focus()->isShown())
        return testing::AssertionFailure() << "the focus is not shown:" << describe(focus());
    // A screen without controls has the focus itself.
    if (focus() != front && !focus()->isDescendantOf(front) && front->getParent() != focus())
        return testing::AssertionFailure() << "the focus" << describe(focus()) << "\nis behind" << describe(front);
    return testing::AssertionSuccess();
}

bool findTheLobby()
{
    // Where no button leads out, back does; what will not go back wants one of the others.
    constexpr std::array kTries{kBack, kEnter, kUp, kMenu};
    const Node* lastFront = nullptr;
    std::size_t tries = 0;
    for (int key = 0; key < kMostKeys; ++key) {
        GameTest::waitUntil([] { return !isInFront("LoadingText") && !isInFront("Login_Text"); }, kSecondsForAPayment);
        if (isInFront("btnStore"))
            return true;
        if (std::exchange(lastFront, frontLayer()) != frontLayer())
            tries = 0;

        if (const auto exit = std::ranges::find_if(kExits, isInFront); exit != kExits.end())
            choose(*exit);
        else if (isOnTheTitle()) // back only asks to quit
            GameTest::press(kEnter);
        else
            GameTest::press(kTries[tries++ % kTries.size()]);
        GameTest::runSeconds(kSecondsPerKey);
    }
    return false;
}
