/*
 * Steps the launch screen through its logos: each fades in while the one before it goes, and a
 * missing file ends the series. The logos are read as children of the scene's first node.
 */
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "scenes/CellSceneLaunch.h"
#include "support/GameTest.h"

using namespace vela2d;
using Launch = support::GameTest;

TEST_F(Launch, EachLogoFadesInOverTheLastUntilAFileIsMissing)
{
    // No picture is written for a third logo, so the last call below finds none and sets the index
    // back to 0.
    config.write("Logo_1.png", FileUtils::getInstance()->readFile("Kit/coin.png").value());
    CellSceneLaunch& launch = *CellSceneLaunch::getInstance();
    launch.start();
    const auto& logos = Director::getInstance()->getRunningScene()->getChildren().front()->getChildren();
    EXPECT_EQ(logos.at(0)->getOpacity(), 0);
    runSeconds(1.5f);
    EXPECT_EQ(logos.at(0)->getOpacity(), 255);
    EXPECT_EQ(launch.getLogoIndex(), 1);

    launch.showMoreLogos();
    runSeconds(1.5f);
    EXPECT_EQ(logos.at(0)->getOpacity(), 0);
    EXPECT_EQ(logos.at(1)->getOpacity(), 255);
    EXPECT_EQ(logos.at(1)->worldPosition(), (Vec2{480, 270}));
    EXPECT_EQ(launch.getLogoIndex(), 2);

    launch.showMoreLogos();
    EXPECT_EQ(launch.getLogoIndex(), 0);
}
