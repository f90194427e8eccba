/*
 * Starts the real application and times its opening by the game's own clock. Launching shows the
 * logos for 1.5 seconds each and then replaces the scene with the intro. The scenes are watched
 * through references that empty when a scene is destroyed, so the tests see a replacement without
 * knowing the scene's type.
 */
#include "app/PelliquoApplication.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "scenes/CellSceneLaunch.h"
#include "support/Jvm.h"
#include "support/OnlineTest.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace vela2d;
using testing::HasSubstr;

namespace {

struct StartUp : support::OnlineTest {
    std::unique_ptr<Application> application = createApplication();
    Director& director = *Director::getInstance();

    // Counts frames, not real time, so it stands still while the director is paused.
    float seconds() const { return static_cast<float>(director.getTotalFrames()) * director.getAnimationInterval(); }

    /// The game time at which the scene is next replaced.
    float nextScene()
    {
        const NodeRef<> scene = director.getRunningScene();
        EXPECT_TRUE(runUntil([&] { return !scene; }, 4));
        return seconds();
    }
};

// A little over three frames of 1/30 second.
constexpr float kFewFrames = 0.11f;

} // namespace

TEST_F(StartUp, ShowsTheOneLogoAndThenTheIntro)
{
    // A wrong value, so that the launch has to set its own.
    director.setAnimationInterval(1);
    application->applicationDidFinishLaunching();
    EXPECT_FLOAT_EQ(director.getAnimationInterval(), 1.f / 30);
    EXPECT_NEAR(nextScene(), 1.5f, kFewFrames);
}

TEST_F(StartUp, GivesEveryFurtherLogoItsTimeAndStartsTheIntroOnce)
{
    // Copies of the one logo under the next names make three logos in all.
    for (const char* name : {"/Logo_1.png", "/Logo_2.png"})
        std::filesystem::copy(support::assetDir() + "/Logo_0.png", config.path() + name);
    application->applicationDidFinishLaunching();
    // The index moves on to 2 after 1.5 seconds and to 3 after 3; the intro follows at 4.5.
    for (const int index : {2, 3}) {
        runUntil([&] { return CellSceneLaunch::getInstance()->getLogoIndex() == index; });
        EXPECT_NEAR(seconds(), 1.5f * (index - 1), kFewFrames);
    }
    EXPECT_NEAR(nextScene(), 4.5f, kFewFrames);

    const NodeRef<> intro = director.getRunningScene();
    runSeconds(4);
    // A second start of the intro would have replaced this scene and emptied the reference.
    EXPECT_TRUE(intro);
}

TEST_F(StartUp, TheBackgroundStopsTimeAndMusicAndIsReported)
{
    // Done before the launch, because the log is read as soon as that returns.
    support::startJvm(data.path(), data.path());
    support::registerSysFunc();
    application->applicationDidFinishLaunching();
    const std::string atStart = data.read("analytics.log");
    EXPECT_THAT(atStart, HasSubstr("local"));

    application->applicationDidEnterBackground();
    runSeconds(5);
    EXPECT_EQ(seconds(), 0);
    EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPaused());
    // Cuts off what the launch wrote, so the logout must be a new entry.
    EXPECT_THAT(data.read("analytics.log").substr(atStart.size()), HasSubstr("logout"));

    application->applicationWillEnterForeground();
    EXPECT_FALSE(AudioEngine::getInstance()->isBackgroundMusicPaused());
    // The logo still gets its full 1.5 seconds, since the background used up none of them.
    EXPECT_NEAR(nextScene(), 1.5f, kFewFrames);
}
