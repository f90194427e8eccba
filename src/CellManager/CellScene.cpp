/*
 * Builds a cell's content into a new scene, makes that the running one, and then subscribes the
 * cell to input through CellUI.
 */
#include "CellManager/CellScene.h"

#include "engine/scene/Director.h"

using namespace vela2d;

void CellScene::start()
{
    runThisScene();
    CellUI::start();
}

void CellScene::runThisScene()
{
    NodePtr content = initScene();
    if (!content)
        return fail(0);
    const auto scene = std::make_shared<Scene>();
    scene->addNew<Layer>()->addChild(std::move(content));

    Director& director = *Director::getInstance();
    // replaceScene needs a scene to replace, so the very first one goes through runWithScene.
    director.getRunningScene() ? director.replaceScene(scene) : director.runWithScene(scene);
    onRunThisSceneDone();
}
