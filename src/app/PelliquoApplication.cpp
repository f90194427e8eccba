/*
 * Connects the platform's life cycle to the game. At launch it prepares the view and the director
 * and then hands control to GameController. Going to the background stops the animation and pauses
 * the music, and coming back undoes both.
 */
#include "app/PelliquoApplication.h"

#include "app/GameController.h"
#include "channels/CDataCollect.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "platform/StringUtils.h"

using namespace vela2d;

namespace {

// About 33 milliseconds, which makes 30 frames a second.
constexpr float kFrameInterval = 1.f / 30;

} // namespace

std::unique_ptr<Application> createApplication()
{
    logTagged("main", "Pelliquo starts");
    return std::make_unique<PelliquoApplication>();
}

PelliquoApplication::~PelliquoApplication()
{
    AudioEngine::getInstance()->end();
}

void PelliquoApplication::initGLContextAttrs()
{
    View::contextAttrs = {
        .redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool PelliquoApplication::applicationDidFinishLaunching()
{
    Director& director = *Director::getInstance();
    // A view that is already set is kept; a window of the design size, 960 by 540, is created only
    // when there is none.
    if (!director.getView())
        director.setView(
            View::createWindow(StringUtils::UTF8Str("Pelliquo"), {0, 0, kDesignSize.width, kDesignSize.height}));
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);
    director.getView()->setDesignResolutionSize(kDesignSize, ResolutionPolicy::ExactFit);

    // Comes last, because it starts the first scene, which needs the view and its design size.
    GameController::getInstance()->start();
    return true;
}

void PelliquoApplication::applicationDidEnterBackground()
{
    Director::getInstance()->stopAnimation();
    // Reported each time the game goes to the background, not just when it ends.
    quxanta::CDataCollect::sharedData()->onAppClose();
    AudioEngine::getInstance()->pauseBackgroundMusic();
}

void PelliquoApplication::applicationWillEnterForeground()
{
    Director::getInstance()->startAnimation();
    AudioEngine::getInstance()->resumeBackgroundMusic();
}
