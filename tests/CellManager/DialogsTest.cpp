/*
 * Drives message boxes, loading hints, the overlay and floating texts with keys, clicks and game
 * time on a screen with one button of its own. The answers to the boxes append their word to one
 * string, and the shared box cell adds a sign and a tag once the last box has closed. Each test
 * therefore checks the order of events in one comparison, and the focus on the home button shows
 * that nothing is left open.
 */
#include "CellManager/CellDialogHint.h"
#include "CellManager/CellHintLoading.h"
#include "CellManager/CellHintScroll.h"
#include "CellManager/CellMessageBox.h"
#include "CellManager/CellUiLoading.h"
#include "app/Wiring.h"
#include "support/GameTest.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

namespace {

using namespace quxanta;
using namespace support;
using Tv::TvControl;

constexpr const char* kMessage = "KW_MESSAGE_BOX_MESSAGE";
constexpr const char* kHintLayout = "Loading/Loading.csb";

struct Dialogs : GameTest {
    Dialogs()
    {
        wireFolders();
        writeLayout("screen.csb", R"({root: {kind: "Layout", file: "Kit/FocusLayer.csb", children: [
            {kind: "Layout", file: "Garden/Garden.csb"}, {kind: "Button", name: "home", tag: 101}]}})");
        openScreen();
        boxes.addCellCallBack(this,
                              [this](Cell*, bool ok, int tag) { heard += (ok ? "+" : "-") + std::to_string(tag); });
    }

    // Replaces the whole scene. The registry must have the new root before the layout is hung on
    // it, and the focus scan comes last because it can find just the nodes that are already there.
    void openScreen()
    {
        UIManager& ui = *UIManager::getInstance();
        ui.removeAllRoot();
        ui.setSceneRoot(runEmptyScene());
        ui.getSceneRoot()->addChild(ui.loadCSB("screen.csb"));
        control.CheckAllNodes(ui.getSceneRoot());
    }

    void ask(const std::string& message, int tag, const char* layout = CellMessageBox::kOkCancelLayout)
    {
        // Makes the function for one button. It closes the front box itself, through the same call
        // for both buttons, so a box that also closed itself on a click would take two boxes away.
        const auto answer = [this](const char* word) {
            return [this, word] {
                heard += word;
                TvControl::onDialogCancel();
            };
        };
        boxes.start("提 示", message, layout, tag, answer("ok "), answer("cancel "));
        runSeconds(0.5f);
    }

    bool focusIsHome() const { return control.getFocus() == shown("home"); }
    std::string focus() const { return control.getFocus() ? control.getFocus()->getName() : "nothing"; }

    TvControl& control = *TvControl::getInstance();
    CellMessageBox& boxes = *CellMessageBox::getInstance();
    CellHintLoading& hint = *CellHintLoading::getInstance();
    std::string heard;
};

TEST_F(Dialogs, StackedBoxesCloseFromTheFrontWhateverTheirMessages)
{
    // The names of a box's nodes begin with its title and message, so slashes and at least 1100
    // bytes of text put the look-up by name to the test.
    std::string awkward = "见 http://example.test/a/b ";
    while (awkward.size() < 1100)
        awkward += "服务器正在维护,请稍后再试。";
    ask("first", 1);
    // Repeats the message of the box in front and opens nothing: tag 2 is never reported. The same
    // text with tag 4 does open, because another message is in front by then.
    ask("first", 2);
    ask(awkward, 3);
    ask("first", 4);
    press(kEnter);
    EXPECT_EQ(textOf(kMessage), awkward);
    press(kRight);
    runSeconds(0.3f);
    shot("message-box-long");
    press(kEnter);
    EXPECT_EQ(textOf(kMessage), "first");
    press(kEnter);
    // The result of the last box arrives on a later frame.
    runFrames();

    EXPECT_EQ(heard, "ok cancel ok +1");
    EXPECT_FALSE(shown(kMessage));
    EXPECT_TRUE(focusIsHome());
}

TEST_F(Dialogs, EachLayoutOfABoxIsWalkedWithTheArrowsAndShowsOnlyTheFrontBox)
{
    ask("与服务器的连接已断开", 1, CellMessageBox::kRelinkCancelLayout);
    ask("购买成功,金豆已到账", 2, CellMessageBox::kOkLayout);
    shot("message-box-ok");
    EXPECT_EQ(focus(), "提 示购买成功,金豆已到账/KW_MESSAGE_BOX_OK");
    EXPECT_FALSE(shown("提 示与服务器的连接已断开/KW_MESSAGE_BOX_MESSAGE"));
    press(kEnter);

    EXPECT_EQ(textOf(kMessage), "与服务器的连接已断开");
    EXPECT_EQ(focus(), "提 示与服务器的连接已断开/KW_MESSAGE_BOX_OK");
    // Going back to the left before the last step shows that the arrows work both ways.
    press({kRight, kLeft, kRight});
    EXPECT_EQ(focus(), "提 示与服务器的连接已断开/KW_MESSAGE_BOX_CANCEL");
    runSeconds(0.3f);
    shot("message-box-relink");
    press(kEnter);
    runFrames();

    EXPECT_EQ(heard, "ok cancel +1"); // the cancel function closes the box as OK would
    EXPECT_FALSE(shown(kMessage));
    EXPECT_TRUE(focusIsHome());
}

/// The registry, the boxes and the hints only remember a scene: once it has gone, there is nothing to open on.
TEST_F(Dialogs, NothingOpensOnASceneThatHasGone)
{
    runEmptyScene();
    runFrames();
    ASSERT_FALSE(UIManager::getInstance()->getSceneRoot());

    ask("gone", 1, CellMessageBox::kOkLayout);
    hint.show("gone", nullptr, 1, "gone", kHintLayout);
    CellUiLoading::getInstance()->start();
    TvControl::onDialogCancel();
    // Longer than the hint's time-out of one second, so a late time-out box would be seen as well.
    runSeconds(2);
    EXPECT_FALSE(shown(kMessage) || shown("LoadingText") || shown("KW_LOADING_TEXT"));
    EXPECT_EQ(heard, "");
}

TEST_F(Dialogs, AClickAnswersOneBoxAndHandsTheFocusOn)
{
    ask("back", 1);
    ask("front", 2);
    click(shown("KW_MESSAGE_BOX_OK")->worldPosition());
    EXPECT_EQ(textOf(kMessage), "back");
    click(shown("KW_MESSAGE_BOX_CANCEL")->worldPosition());
    runFrames();
    // A click on the cancel button reports failure, where Enter on the same button ends in
    // success.
    EXPECT_EQ(heard, "ok cancel -1");
    EXPECT_TRUE(focusIsHome());
}

TEST_F(Dialogs, BoxesGoWithTheirSceneAndCancellingWithoutOneClosesNothing)
{
    ask("left behind", 1);
    // The new scene takes the open box with it, without an answer or a result.
    openScreen();
    TvControl::onDialogCancel();
    runFrames();
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(focusIsHome());

    // The same message must open again; the box that went with its scene does not count as a
    // repeat.
    ask("left behind", 2);
    press(kEnter);
    runFrames();
    EXPECT_EQ(heard, "ok +2");
}

TEST_F(Dialogs, AHintKeepsItsFirstTimeOutButTakesTheLatestCancel)
{
    // Stands for a screen behind the hint that has its own use for the back key.
    control.on(UIManager::getInstance()->getSceneRoot(), Tv::NodeCallBack_Back, [this] { heard += "behind "; });
    hint.show("一", nullptr, 3, "超时", kHintLayout);
    EXPECT_FALSE(shown("LoadingCancelKey"));
    press(kBack);
    EXPECT_EQ(heard, "behind ") << "a new hint without a cancel leaves back alone";

    // The hint is already up, so just its text and its cancel function change.
    hint.show(
        "二", [this] { heard += "stale "; }, 30, "", kHintLayout);
    hint.show(
        "正在连接服务器", [this] { heard += "latest "; }, 30, "", kHintLayout);
    EXPECT_EQ(textOf("LoadingText"), "正在连接服务器");
    EXPECT_TRUE(shown("LoadingCancelKey"));
    shot("loading-hint");
    press(kBack);
    EXPECT_EQ(heard, "behind latest ");

    // Without a cancel function the open hint now swallows the back key, so neither function runs.
    hint.show("不能取消", nullptr, 30, "", kHintLayout);
    EXPECT_FALSE(shown("LoadingCancelKey"));
    press(kBack);
    EXPECT_EQ(heard, "behind latest ") << "neither an earlier cancel nor what lies behind";

    // The first show still rules the end: it closes after its 3 seconds, not 30, and its message
    // appears although later calls gave an empty one.
    runSeconds(3);
    EXPECT_FALSE(shown("LoadingText"));
    EXPECT_EQ(textOf(kMessage), "超时");
    press(kEnter);
    EXPECT_TRUE(focusIsHome());
}

TEST_F(Dialogs, ABoxThatOpensUnderAHintWaitsForIt)
{
    hint.show(
        "一", [this] { heard += "cancelled "; }, 3, "", kHintLayout);
    ask("meanwhile", 1);
    // Enter does not get through to the box below, and back runs the hint's cancel function.
    press({kEnter, kBack});
    runSeconds(3);
    // The hint has timed out without a message, so the keys belong to the waiting box.
    press(kEnter);
    runFrames();
    EXPECT_EQ(heard, "cancelled ok +1");
}

TEST_F(Dialogs, AnEarlierHintsTimeOutNeverClosesALaterOne)
{
    hint.show("一", nullptr, 2, "", kHintLayout);
    hint.show("二", nullptr, 2, "", kHintLayout);
    hint.hide();
    hint.show("三", nullptr, 2, "", kHintLayout);
    // The third hint goes with its scene while its time-out is still to come.
    openScreen();
    hint.show("四", nullptr, 5, "", kHintLayout);
    // All the two-second time-outs have passed by now; the fourth hint has one second left.
    runSeconds(4);
    EXPECT_EQ(textOf("LoadingText"), "四");
    EXPECT_FALSE(shown("LoadingCancelKey")) << "no cancel function";
    runSeconds(1);
    EXPECT_TRUE(focusIsHome());
}

TEST_F(Dialogs, TheOverlayLeavesOnEveryHideAndTimesOutIntoABox)
{
    CellUiLoading& overlay = *CellUiLoading::getInstance();
    overlay.setFailCallBack([this] { heard += "failed"; });
    overlay.start();
    overlay.start();
    // One Hide takes back both starts. The 11 seconds then go past the overlay's 10, so a time-out
    // left running would open its box.
    overlay.Hide();
    runSeconds(11);
    EXPECT_TRUE(focusIsHome());
    // Hiding what is not shown must not upset the next start.
    overlay.Hide();

    openScreen();
    overlay.start();
    EXPECT_EQ(textOf("KW_LOADING_TEXT"), "正在努力加载中,请稍后...");
    runSeconds(0.5f);
    shot("loading-overlay");
    // With the half second above this makes the full 10 seconds.
    runSeconds(9.5f);
    EXPECT_EQ(textOf("KW_MESSAGE_BOX_TITLE"), "加载超时");
    press(kEnter);
    EXPECT_EQ(heard, "failed");
    EXPECT_TRUE(focusIsHome());
}

TEST_F(Dialogs, FloatingHintsAndMarqueesTakeTurns)
{
    for (const char* text : {"每日抽奖已经刷新", "二"})
        CellDialogHint::getInstance()->show(text, "Hint/DialogHint.csb", 1);
    // Two passes of two seconds each: the text is at the middle, 480, after one second, still
    // there after three and gone after four.
    CellHintScroll::getInstance()->show("欢迎回来", 2, 2, "Hint/ScrollHint.csb", false);
    runSeconds(1);
    shot("hints");
    // The node is named after its text and its layout, which tells the first hint from the second.
    EXPECT_NEAR(shown("每日抽奖已经刷新Hint/DialogHint.csb/DialogHint")->worldBounds().top(), 540, 0.1);
    EXPECT_NEAR(shown("ScrollText")->worldBounds().center().x, 480, 1);
    runSeconds(2);
    EXPECT_EQ(textOf("KW_TEXT_HINT"), "二");
    EXPECT_TRUE(shown("ScrollText"));
    runSeconds(1.1f);
    EXPECT_FALSE(shown("KW_TEXT_HINT") || shown("ScrollText"));
}

} // namespace
