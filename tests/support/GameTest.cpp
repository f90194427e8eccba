/*
 * Sets up the game without a window for one test and drives it frame by frame. The constructor
 * points the file, sound and director singletons at this test's folders and lists; the destructor
 * unhooks the sound callback and checks which files proved unusable. Game time passes through
 * `runFrames`, which steps the director, and the waits, keys and clicks are built on it. Lookups
 * by name walk the running scene.
 */
#include "support/GameTest.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "support/Paths.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace support {

using namespace vela2d;

namespace {

Director& director()
{
    return *Director::getInstance();
}

// Rounds to the nearest frame: at 30 frames a second, 0.1 seconds are 3 frames and 0.01 seconds
// are none.
int framesIn(float seconds)
{
    return static_cast<int>(std::lround(seconds / director().getAnimationInterval()));
}

// Walks depth first and lets later matches win, so a matching child beats its matching parent. A
// hidden node takes its whole subtree out of the search. With the suffix "/ok", "popup/ok" matches
// and "book" does not.
Node* lastShown(Node& node, std::string_view name, const std::string& suffix)
{
    if (!node.isVisible())
        return nullptr;
    Node* last = node.getName() == name || node.getName().ends_with(suffix) ? &node : nullptr;
    for (const NodePtr& child : node.getChildren())
        if (Node* found = lastShown(*child, name, suffix))
            last = found;
    return last;
}

} // namespace

GameTest::GameTest()
{
    FileUtils::getInstance()->setRoots({config.path(), assetDir()});
    FileUtils::getInstance()->setWritablePath(data.path());
    // The callback keeps `this` inside a singleton, so the destructor must take it out again.
    AudioEngine::getInstance()->onEffect = [this](const std::string& file) { sounds.push_back(file); };
    if (!director().getView())
        director().setView(View::createHeadless({960, 540}));
    director().setAnimationInterval(1.f / 30);
}

GameTest::~GameTest()
{
    AudioEngine::getInstance()->onEffect = nullptr;
    for (const std::string& name : FileUtils::getInstance()->unusableFiles())
        EXPECT_TRUE(mayBeMissing.contains(name)) << name << " is missing or damaged";
}

void GameTest::runFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        director().step();
}

void GameTest::runSeconds(float seconds)
{
    runFrames(framesIn(seconds));
}

bool GameTest::runUntil(const std::function<bool()>& done, float seconds)
{
    // `done` is asked before the first frame and after each one: 0.1 seconds allow 3 frames and 4
    // questions.
    for (int left = framesIn(seconds); !done(); --left) {
        if (left == 0)
            return false;
        runFrames();
    }
    return true;
}

bool GameTest::waitUntil(const std::function<bool()>& done, float seconds)
{
    return runUntil(
        [&] {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::duration<float>(director().getAnimationInterval()));
            return false;
        },
        seconds);
}

void GameTest::press(std::initializer_list<KeyCode> keys)
{
    for (const KeyCode key : keys) {
        EventDispatcher::getInstance()->postKey(key);
        runFrames();
    }
}

void GameTest::click(Vec2 point)
{
    EventDispatcher::getInstance()->postTouch(TouchEventType::Began, point);
    EventDispatcher::getInstance()->postTouch(TouchEventType::Ended, point);
    runFrames();
}

Node* GameTest::shown(std::string_view name)
{
    Scene* scene = director().getRunningScene();
    return scene ? lastShown(*scene, name, '/' + std::string(name)) : nullptr;
}

std::string GameTest::textOf(std::string_view name)
{
    const Node* node = shown(name);
    return node && node->displayedText() ? *node->displayedText() : "(not shown)";
}

void GameTest::shot(const std::string& name)
{
    const std::string folder = sourceDir() + "/build/shots/";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(director().saveScreenshot(folder + name + ".png"));
}

Node* GameTest::runEmptyScene()
{
    director().replaceScene(std::make_shared<Scene>());
    return director().getRunningScene();
}

void GameTest::writeLayout(const std::string& path, std::string_view json) const
{
    // For "screen.csb" the source becomes screen.json in `config`, and flatc puts its binary
    // beside it, in the folder that is searched before the assets.
    const std::filesystem::path source = config.write(std::filesystem::path(path).replace_extension("json"), json);
    const std::string command = "flatc --binary --no-warnings -o '" + source.parent_path().string() + "' '" +
                                sourceDir() + "/src/engine/layout/layout.fbs' '" + source.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << json;
}

} // namespace support
