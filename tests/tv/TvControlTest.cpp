/*
 * Drives the focus control with real key events over a small screen and checks where the focus
 * lands and which callbacks are heard. The fixture writes the layout, loads it into an empty scene
 * and has the control examine its nodes. Callbacks add words to `heard`, so one string shows both
 * which were called and in what order.
 */
#include "tv/TvControl.h"

#include "support/GameTest.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace Tv;
using namespace vela2d;

struct Focus : GameTest {
    Focus()
    {
        writeLayout("screen.csb", R"({root: {kind: "Custom", reader: "TvLayerReader", name: "layer", children: [
            {kind: "Button", name: "a", tag: 101, position: [100, 100]},
            {kind: "Layout", file: "Kit/Focusable.csb", name: "b", tag: 105, position: [200, 100]},
            {kind: "Custom", reader: "TvButtonReader", name: "off", tag: 109, position: [250, 100],
             children: [{kind: "Panel", name: "Node_Size", touch: false}]},
            {kind: "Button", name: "c", tag: 203, position: [300, 100]},
            {kind: "Custom", reader: "TvLayerReader", name: "popup", visible: false, children: [
                {kind: "Button", name: "ok", tag: 150, position: [400, 100]}]}]}})");
        openScreen();
    }

    // The root must be in a scene before its parent can serve as the scene root. The sounds are
    // cleared last, so that a test counts only those made after the opening.
    void openScreen()
    {
        const NodePtr root = ui.loadCSB("screen.csb");
        runEmptyScene()->addChild(root);
        ui.setSceneRoot(root->getParent());
        control.CheckAllNodes(root.get());
        sounds.clear();
    }

    void listen(const char* node, _NodeCallBackType type, const char* word)
    {
        control.on(ui.findNode(node), type, [this, word] { heard += word; });
    }

    std::string focus() const { return control.getFocus() ? control.getFocus()->getName() : "nothing"; }

    TvControl& control = *TvControl::getInstance();
    quxanta::UIManager& ui = *quxanta::UIManager::getInstance();
    std::string heard;
};

// The focus starts at b (105), although c has the higher tag 203. The control off (109) has touch
// switched off, and ok (150) sits in a hidden popup.
TEST_F(Focus, StartsAtTheHighestPriorityAndSkipsWhatIsOffOrHidden)
{
    EXPECT_EQ(focus(), "b");
    listen("b", NodeCallBack_LoseFocus, "-b");
    listen("c", NodeCallBack_GetFocus, "+c");
    press({kRight, kRight});
    EXPECT_EQ(focus(), "c");
    EXPECT_EQ(heard, "-b+c");
    EXPECT_THAT(sounds, testing::AllOf(testing::SizeIs(3), testing::Each("bgm/Eff_Move.mp3")));
    runSeconds(0.2f);
    EXPECT_EQ(control.getCurrentBoarder()->worldPosition(), (Vec2{320, 70}));

    ui.setVisible("popup", true);
    TvControl::onHintCancel();
    // The button ok lies at x 400, to the right of c at 300, so the direction of Left does not
    // explain the move; the popup's appearance does.
    press(kLeft);
    EXPECT_EQ(focus(), "ok");
}

TEST_F(Focus, KeysGoToTheLatestCallbackOrTheNearestAncestorButArrowsDoNotRise)
{
    listen("b", NodeCallBack_Enter, "old ");
    listen("b", NodeCallBack_Back, "back ");
    listen("b", NodeCallBack_Enter, "enter ");
    listen("b", NodeCallBack_Right, "right ");
    listen("layer", NodeCallBack_Menu, "menu ");
    listen("layer", NodeCallBack_Enter, "layer");
    listen("layer", NodeCallBack_Left, "never");
    // Space counts as Menu and rises from b to the layer. The callback for Right keeps the focus
    // on b, so Left then moves to a, which has no Enter callback, and the last key reaches the
    // layer's.
    press({kEnter, kBack, KeyCode::Space, kRight, kLeft, KeyCode::Enter});
    EXPECT_EQ(heard, "enter back menu right layer");
}

TEST_F(Focus, ACallbackMayReplaceTheSceneAndDeadNodesAreNeverUsed)
{
    // Long enough to be stored on the heap. The callback reads its copy after the screen that
    // owned it was replaced, which works only if the callback outlives that change.
    const std::string word(100, 'x');
    control.on(ui.findNode("b"), NodeCallBack_Enter, [this, word] {
        openScreen();
        heard += word;
    });
    // The second Enter meets the new b, which has no callback, so the word is heard once.
    press({kEnter, kEnter});
    EXPECT_EQ(heard, word);

    shown("layer")->removeFromParent();
    ui.removeAllRoot();
    press({kUp, kLeft, kEnter, kBack});
    TvControl::onDialogCancel();
    EXPECT_EQ(focus(), "nothing");
}

TEST_F(Focus, AUserFrameTakesTheControlsSizeAndACustomNodeTakesTheKeys)
{
    auto* frame = control.addNew<ImageView>("Kit/glow.png");
    frame->setSlice({8, 8, 8, 8});
    frame->setContentSize({30, 30});
    control.setUserBoarder(frame, false);
    control.setDefaultBoarderEdgeOffset({10, 10});
    control.MoveFocusTo(ui.findNode("b"));
    runSeconds(0.1f);
    EXPECT_NEAR(frame->getContentSize().width, 80, 0.01);

    // Left would lead from b to a, but the custom node receives the press and the release, and the
    // focus stays.
    control.setCustomNode(
        frame, [this](KeyCode) { heard += "press "; }, [this](KeyCode) { heard += "release"; });
    press(kLeft);
    EXPECT_EQ(heard, "press release");
    EXPECT_EQ(focus(), "b");
}

} // namespace
