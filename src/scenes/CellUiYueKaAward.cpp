#include "scenes/CellUiYueKaAward.h"

#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/widgets/BitmapText.h"
#include "engine/widgets/Button.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"
#include "ui/ZOrder.h"

namespace quxanta {

using namespace vela2d;

namespace {

constexpr const char* kLayout = "YueKa/MainScene.csb";
constexpr Color kCaptionOutline{255, 255, 255, 130};
constexpr int kCaptionOutlineWidth = 2;

} // namespace

void CellUiYueKaAward::start()
{
    FileUtils::getInstance()->addSearchPath("YueKa");
    if (popup.open(kLayout, ZOrder::kMenu)) {
        setBtnCallback();
        Node* sceneRoot = popup.root()->getParent();
        const TimelinePtr timeline = LayoutLoader::getInstance()->createTimeline(kLayout);
        sceneRoot->runAction(timeline);
        timeline->play(0, true);
        UIFunc::playAllChildrenAnimation(sceneRoot, true);
    }
    CellUI::start();
    Tv::TvControl::onHintCancel();
}

void CellUiYueKaAward::setData(int gold, int remainingDays)
{
    for (const auto& [name, number] : {std::pair{"KW_JinDouAward", gold}, {"KW_RemainDays", remainingDays}})
        if (auto* text = popup.find<BitmapText>(name))
            text->setString(std::to_string(number));
}

void CellUiYueKaAward::setBtnCallback()
{
    popup.onReturn([this] { exit(); });
    if (auto* button = popup.find<Button>("Button_Return")) {
        TextStyle style = button->getTitleStyle();
        style.outlineColor = kCaptionOutline;
        style.outline = kCaptionOutlineWidth;
        button->setTitleStyle(style);
    }
}

void CellUiYueKaAward::exit()
{
    if (popup.root())
        popup.root()->getParent()->stopAllActions();
    popup.close();
    Tv::TvControl::getInstance()->setTopLayer(UIManager::getInstance()->getSceneRoot());
}

} // namespace quxanta
