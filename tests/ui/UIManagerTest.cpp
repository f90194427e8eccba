/*
 * Checks how UIManager finds nodes by name, how long it keeps them and how it passes on their
 * touches. Two small layouts are loaded under different keys, so that the same name occurs several
 * times and the tests can tell which node answered.
 */
#include "ui/UIManager.h"

#include "support/GameTest.h"

namespace {

using namespace vela2d;
using quxanta::UIManager;

struct Registry : support::GameTest {
    Registry()
    {
        writeLayout("a.csb", R"({root: {children: [{kind: "Text", name: "Word", text: "first"},
            {kind: "Text", name: "Word", text: "last"},
            {kind: "Custom", reader: "PropagateReader", name: "Pad", size: [20, 20], position: [50, 50], touch: true}]}})");
        writeLayout("b.csb", R"({root: {children: [{kind: "Text", name: "Word", text: "b"}]}})");
    }

    UIManager& ui = *UIManager::getInstance();
};

// Load order does not decide a bare name: b.csb is loaded first, yet a.csb answers, with the later
// of its two Words. Once a.csb is unloaded the keyless b.csb answers, not left, whose text is now
// "changed". Setting text on Pad, which holds none, must simply return.
TEST_F(Registry, ANameIsAnsweredByTheFirstKeyAndItsLastNode)
{
    ui.loadCSB("b.csb");
    const NodePtr a = ui.loadCSB("a.csb");
    ui.loadCSB("b.csb", "left");
    ui.loadCSB("b.csb", "right");
    ui.setText("left/Word", "changed");
    ui.setText("Pad", "not a text");

    EXPECT_EQ(ui.getText("Word"), "last");
    EXPECT_EQ(ui.getText("left/Word"), "changed");
    EXPECT_EQ(ui.getText("right/Word"), "b");
    EXPECT_EQ(ui.getText("unknown"), "");
    ui.unloadCSB(a.get());
    EXPECT_EQ(ui.getText("Word"), "b");
}

TEST_F(Registry, KeepsNodesUntilTheirRootIsReplacedOrForgotten)
{
    ui.loadCSB("b.csb");
    const NodeRef<> replaced = ui.findNode("Word");
    ui.loadCSB("b.csb");
    // Unloading does not free the nodes: the full name still finds them afterwards, and they live
    // until removeAllRoot. Loading b.csb again without a key, by contrast, drops the earlier root.
    ui.unloadCSB(ui.loadCSB("b.csb", "box").get());
    const NodeRef<> unloaded = ui.findNode("box/Word");
    runFrames();
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(unloaded);

    ui.removeAllRoot();
    EXPECT_FALSE(ui.findNode("box/Word"));
    runFrames();
    EXPECT_FALSE(unloaded);
}

TEST_F(Registry, HandsTheEventsOfRegisteredWidgetsToOwnersAndEntries)
{
    runEmptyScene()->addChild(ui.loadCSB("a.csb", "screen"));
    std::string heard;
    ui.addTouchEventCallBack(this,
                             [&](Node*, TouchEventType type) { heard += std::to_string(static_cast<int>(type)); });
    ui.addClickEventScriptFunc(0, [&](Node* sender) { heard += sender->getName(); });
    click({50, 50});
    EXPECT_EQ(heard, "");

    ui.registerTouchEvent("screen/Pad");
    ui.registerClickEvent("screen/Pad");
    // Adds the press (0), the release (2) and then the sender's name. The click at x = 70 misses
    // the pad and the last one finds it disabled, so neither adds anything.
    click({50, 50});
    click({70, 50});
    ui.setEnabled("screen/Pad", false);
    click({50, 50});
    EXPECT_EQ(heard, "02screen/Pad");
}

} // namespace
