/*
 * Checks how cells deliver results: a cell takes a result at once but tells its callbacks on a
 * later frame, so the tests run frames before they look. The callbacks made by note append to one
 * string, which fixes the order, the count and the values of what was heard in a single
 * comparison.
 */
#include "CellManager/CellScene.h"
#include "CellManager/CellWait.h"
#include "CellManager/Transmit.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

#include <thread>

namespace {

using namespace quxanta;

struct Cells : support::GameTest {
    Cell::Callback note(std::string who)
    {
        return
            [this, who](Cell*, bool ok, int value) { heard += who + (ok ? '+' : '-') + std::to_string(value) + ' '; };
    }

    std::string heard;
};

TEST_F(Cells, AResultArrivesOnALaterFrameOnceEvenFromAnotherThread)
{
    Cell cell;
    // The join makes 7 the first result for certain; the 8 that follows is ignored.
    std::thread([&] { cell.success(7); }).join();
    cell.fail(8);
    // Added after the result but before its frame, so it still hears 7.
    cell.addCellCallBack(&cell, note("early"));
    // What is added during the delivery gets nothing from it.
    cell.addCellCallBack(this, [&](Cell*, bool, int) { cell.addCellCallBack(this, note("lost")); });
    EXPECT_EQ(heard, "");
    runFrames(2);
    EXPECT_EQ(heard, "early+7 ");
}

TEST_F(Cells, ASecondWaitNeitherAddsNorMovesTheResult)
{
    CellWait& wait = *CellWait::getInstance();
    wait.addCellCallBack(this, note("wait"));
    wait.start(1.5f);
    runSeconds(1);
    // The wait stays due at 1.5 s; had it been restarted, it would end at 2.5 s.
    wait.start(1.5f);
    runFrames(16);
    EXPECT_EQ(heard, "wait+0 ");
    wait.addCellCallBack(this, note("again"));
    runSeconds(2);
    EXPECT_EQ(heard, "wait+0 ");
}

TEST_F(Cells, AStoppedFlowTurnsAnyResultIntoItsOwnFailure)
{
    struct Flow : Transmit {
        void start() override { follow(CellWait::getInstance())->start(); }
        void onCellSuccess(Cell*, int) override { success(1); }
    } flow;
    // Both runs take the same steps. The stop that ends the first still holds in the second, so
    // the same success(1) comes out as a failure with 0.
    for (int run = 0; run < 2; ++run) {
        flow.addCellCallBack(this, note("flow"));
        flow.start();
        runFrames(4);
        flow.stop();
    }
    EXPECT_EQ(heard, "flow+1 flow-0 ");
}

TEST_F(Cells, AScreenHearsWidgetsFromItsStartToItsResultOrItsEnd)
{
    struct Screen : CellUI {
        explicit Screen(std::string& heard) : heard(heard) {}
        void onButtonClick(const std::string& name) override { heard += name; }
        std::string& heard;
    };
    vela2d::Node sender;
    const auto clickOn = [&](const char* name) {
        sender.setName(name);
        UIManager::getInstance()->onClick(&sender);
        runFrames();
    };
    auto screen = std::make_unique<Screen>(heard);
    screen->start();
    // The click comes before the frame on which the start takes effect, so it is missed.
    clickOn("before");
    clickOn("during");
    screen->success(0);
    runFrames();
    clickOn("after");

    screen->start();
    runFrames();
    // The screen dies while it is listening and has one more start under way; neither may lead a
    // click to it.
    screen->start();
    screen.reset();
    clickOn("gone");
    clickOn("gone");
    EXPECT_EQ(heard, "during");
}

TEST_F(Cells, ASceneThatCannotBeBuiltFailsAndLeavesTheRunningOne)
{
    struct Broken : CellScene {
        vela2d::NodePtr initScene() override { return nullptr; }
        void onRunThisSceneDone() override { ADD_FAILURE(); }
    } broken;
    // The reference empties itself when the scene is destroyed, so it also shows that the scene
    // survived.
    const vela2d::NodeRef<> running = runEmptyScene();
    broken.addCellCallBack(this, note("scene"));
    broken.start();
    runFrames();
    EXPECT_EQ(heard, "scene-0 ");
    EXPECT_TRUE(running && running->isRunning());
}

} // namespace
