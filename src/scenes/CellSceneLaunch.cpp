/*
 * Shows numbered logo images one after another: initScene starts at number 0, and later calls of
 * showMoreLogos fade the old logo out while the next fades in beside it, until a number has no
 * file.
 */
#include "scenes/CellSceneLaunch.h"

#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <fmt/printf.h>

using namespace vela2d;

namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 0.1f;

} // namespace

NodePtr CellSceneLaunch::initScene()
{
    logoIndex = 0;
    return fadeInNextLogo();
}

void CellSceneLaunch::showMoreLogos(float)
{
    if (!currentLogo || logoIndex == 0)
        return;
    Node* stage = currentLogo->getParent();
    currentLogo->runAction(act::fadeOut(kFadeOutSeconds));
    stage->addChild(fadeInNextLogo());
}

NodePtr CellSceneLaunch::fadeInNextLogo()
{
    // A missing file is how the sequence ends, so it is not reported.
    const std::string file = fmt::sprintf("Logo_%d.png", logoIndex);
    const NodePtr logo = FileUtils::getInstance()->isFileExist(file) ? Sprite::create(file) : nullptr;
    // With Logo_0.png and Logo_1.png the index goes 1, 2, then 0, and that 0 makes later
    // showMoreLogos calls return early.
    logoIndex = logo ? logoIndex + 1 : 0;
    if (logo) {
        logo->setPosition(Director::getInstance()->getVisibleCenter());
        logo->setOpacity(0);
        logo->runAction(act::fadeIn(kFadeInSeconds));
        currentLogo = logo;
    }
    return logo;
}
