/*
 * Sends command lines to runDriveCommand and compares the one-line JSON answers with the scene
 * that the fixture has built. The director's frame count shows how much game time a command has
 * let pass, and a refused command must leave it alone.
 */
#include "desktop/Drive.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using desktop::runDriveCommand;
using namespace vela2d;
using testing::StartsWith;

namespace {

const std::string kOk = R"({"ok":true})";

struct Drive : support::GameTest {
    Node* scene = runEmptyScene();

    static Node* addNamed(Node* parent, const std::string& name, int z = 0)
    {
        const auto node = std::make_shared<Node>();
        node->setName(name);
        parent->addChild(node, z);
        return node.get();
    }

    static long frames() { return Director::getInstance()->getTotalFrames(); }
};

} // namespace

TEST_F(Drive, LookListsWhatIsShownInDrawingOrder)
{
    Node* panel = addNamed(scene, "panel");
    panel->setPosition({100, 50});
    panel->setScale(2);
    auto* button = panel->addNew<Button>();
    button->setName("menu/ok");
    button->setContentSize({40, 20.5});
    button->setTitleText("确\"定\n\xff");
    addNamed(panel, "shadow", -1);
    // getParent() steps back from "inside" to "hidden", so the outer node is the invisible one.
    // Its child is itself visible and must still be left out of the answer.
    addNamed(addNamed(panel, "hidden"), "inside")->getParent()->setVisible(false);

    // The button's box is centred on its position and takes the panel's scale: 40 by 20.5 doubled
    // is 80 by 41, so its corner is at 100 - 40 = 60 and 50 - 20.5 = 29.5.
    EXPECT_EQ(runDriveCommand("look"), R"({"ok":true,"focus":"","nodes":[{"name":"shadow","box":[100,50,0,0]},)"
                                       R"({"name":"panel","box":[100,50,0,0]},)"
                                       R"({"name":"menu/ok","text":"确\"定\n)"
                                       "\uFFFD"
                                       R"(","box":[60,29.5,80,41]}]})");
}

TEST_F(Drive, TimePassesOnlyAsCommanded)
{
    std::vector<KeyCode> heard;
    const auto listener = std::make_shared<KeyboardListener>(
        KeyboardListener{.node = scene, .onKeyReleased = [&](KeyCode key) { heard.push_back(key); }});
    EventDispatcher::getInstance()->addKeyboardListener(listener);

    EXPECT_EQ(runDriveCommand("  key   back \r"), kOk);
    EXPECT_THAT(heard, testing::ElementsAre(support::kBack));
    EXPECT_EQ(runDriveCommand("wait 1.5"), kOk);
    EXPECT_EQ(runDriveCommand("shot " + data.path() + "/two words.png"), kOk);
    EXPECT_THAT(data.read("two words.png"), StartsWith("\x89PNG"));
    // At 30 frames a second "wait 1.5" makes 45 frames, so the key and shot commands together add
    // just one.
    EXPECT_EQ(frames(), 46);

    scene->after(0.3f, [this] { addNamed(scene, "popup/title"); });
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(runDriveCommand("until title 20"), kOk);
    EXPECT_GT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(250));
    EXPECT_LT(frames(), 46 + 15);
}

TEST_F(Drive, BadCommandsAreRefused)
{
    // This node would satisfy "until title 0" if the name were matched by its ending alone;
    // "popup/title" matches above because of the slash.
    addNamed(scene, "subtitle");
    for (const char* line : {"", "jump", "key", "key enter now", "wait", "wait -1", "wait 1s", "wait nan", "wait 1e99",
                             "wait 1 2", "until title", "until title 0", "look up", "shot", "shot /no/such/a.png"})
        EXPECT_THAT(runDriveCommand(line), StartsWith(R"({"ok":false,"error":")")) << line;
    EXPECT_EQ(frames(), 0);
}
