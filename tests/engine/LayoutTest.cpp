/*
 * Loads layouts written as text by the fixture, in which body.csb nests arm.csb, and plays their
 * timelines against the nodes they name. A timeline counts 60 frames a second, so the arm's runs
 * for one second. The last tests cover files that cannot be used and the layouts among the game's
 * own assets.
 */
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "support/Paths.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <filesystem>

namespace {

using namespace vela2d;

struct Layouts : support::GameTest {
    Layouts()
    {
        // The files have to exist before createNode reads them, so body and hand are set here and
        // not in their declarations. The hand rests at x = 5 and its track adds one point for each
        // frame.
        writeLayout("arm.csb", R"({root: {size: [10, 10], children: [
            {id: "hand", name: "Hand", position: [5, 0]}, {name: "Skin", fill: [2, 4]}, {kind: "Text", id: "word"}]},
            timeline: {tracks: [{node: "hand", keys: [{at: 0, move: [0, 0]}, {at: 60, move: [60, 0]}]}]}})");
        writeLayout("body.csb", R"({root: {children: [{kind: "Layout", file: "arm.csb", name: "Arm", size: [20, 30],
            overrides: [{id: "word", name: "Word", text: "hi"}]}]},
            timeline: {tracks: [{node: "Arm/hand", keys: [{at: 0, rotation: 0}, {at: 20, rotation: 90}]}]}})");
        body = loader.createNode("body.csb");
        hand = body->findDescendant("Hand");
        runEmptyScene()->addChild(body);
    }

    LayoutLoader& loader = *LayoutLoader::getInstance();
    NodePtr body;
    Node* hand;
};

TEST_F(Layouts, ANestedLayoutTakesTheOuterFieldsAndCarriesItsOwnPath)
{
    EXPECT_EQ(body->layoutPath(), "body.csb");
    EXPECT_EQ(shown("Arm")->layoutPath(), "arm.csb");
    // The outer size of 20 by 30 replaces the arm's own 10 by 10, and the fill adds 2 and 4 to it.
    EXPECT_EQ(shown("Skin")->getContentSize(), (Size{22, 34}));
    EXPECT_EQ(textOf("Word"), "hi");

    playTimeline(body.get(), false);
    runSeconds(1);
    EXPECT_EQ(hand->getRotation(), 90);
}

TEST_F(Layouts, ATimelineRunsOnAnAncestorFindsRenamedNodesAndReplacesItsEarlierRun)
{
    hand->setName("renamed");
    int firstEnds = 0;
    const TimelinePtr first = loader.createTimeline("arm.csb");
    first->setLastFrameCallback([&] { ++firstEnds; });
    body->runAction(first);
    first->play(0, true);
    runSeconds(1.5f);
    // After 90 frames the looping timeline is at frame 30 of its second round: 5 + 30 = 35.
    EXPECT_NEAR(hand->getPositionX(), 35, 0.01);

    const TimelinePtr second = loader.createTimeline("arm.csb");
    // Here play comes before runAction, the other way round from the first timeline, and both
    // orders work. The hand shows frame 10 at once and stops at frame 20, at x = 25.
    second->play(10, 20, false);
    body->runAction(second);
    EXPECT_EQ(hand->getPositionX(), 15);
    runSeconds(2);
    EXPECT_EQ(hand->getPositionX(), 25);
    EXPECT_EQ(firstEnds, 1);
}

TEST_F(Layouts, TheLastFrameCallbackMayRestartItsTimelineElsewhere)
{
    Timeline* timeline = playTimeline(shown("Arm"), false).get();
    int ends = 0;
    // The callback replaces itself while it is running and then still uses its captured timeline,
    // so Timeline has to keep the running function alive until it returns.
    timeline->setLastFrameCallback([&] {
        ++ends;
        timeline->setLastFrameCallback([&] { shown("Arm")->removeFromParent(); });
        timeline->play(30, false);
    });
    runSeconds(1);
    // The restart at frame 30 shows at once. The 30 frames left take the next half second, after
    // which the second callback removes the arm; hand must not be used from then on.
    EXPECT_EQ(hand->getPositionX(), 35);
    runSeconds(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(shown("Arm"));
}

TEST_F(Layouts, WhatIsMissingOrDamagedGivesNull)
{
    config.write("rubbish.csb", "not a layout at all");
    // A PNG signature and the start of a header for a 1 by 1 picture, broken off after the height.
    // The length is given because the text contains zero bytes.
    config.write("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1", 24));
    // A layout that nests itself has to fail instead of recursing without end. The next one fails
    // because its timeline names a node that it does not have.
    writeLayout("self.csb", R"({root: {kind: "Layout", file: "self.csb"}})");
    writeLayout("lost.csb", R"({root: {}, timeline: {tracks: [{node: "nobody", keys: []}]}})");
    mayBeMissing = {"absent.csb", "rubbish.csb", "self.csb", "lost.csb", "cut.png"};

    for (const std::string& name : mayBeMissing)
        EXPECT_FALSE(name.ends_with(".png") ? Sprite::create(name) : loader.createNode(name)) << name;
    EXPECT_EQ(FileUtils::getInstance()->unusableFiles(), mayBeMissing);
}

TEST_F(Layouts, EveryLayoutOfTheGameLoadsWithAllItsPictures)
{
    quxanta::UIManager::getInstance(); // these two bring the game's readers
    Tv::TvControl::getInstance();
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(support::assetDir())) {
        if (file.path().extension() != ".csb")
            continue;
        ++count;
        // The loader takes names relative to the asset folder, while the iterator gives full
        // paths.
        const NodePtr root = loader.createNode(file.path().lexically_relative(support::assetDir()));
        if (const TimelinePtr timeline = playTimeline(root.get(), false))
            for (int frame = 0; frame <= timeline->getDuration(); ++frame)
                timeline->showFrame(frame);
    }
    // Without this the test would pass on an empty asset folder.
    EXPECT_GT(count, 0);
}

} // namespace
