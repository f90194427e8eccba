/*
 * Shows the month card popup and its two numbers. start opens the layout, wires and outlines the
 * return button and sets the animations going; setData then fills in the gold and the days, so it
 * has to follow start. exit stops the timeline and closes the popup.
 */
#include "scenes/CellUiYueKaAward.h"

#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/widgets/Button.h"
#include "ui/UIFunc.h"
#include "ui/ZOrder.h"

namespace quxanta {

using namespace vela2d;

namespace {

constexpr const char* kLayout = "YueKa/MainScene.csb";
constexpr const char* kReturnButton = "Button_Return";
constexpr Color kCaptionOutline{255, 255, 255, 130};
constexpr int kCaptionOutlineWidth = 2;

} // namespace

void CellUiYueKaAward::start()
{
    FileUtils::getInstance()->addSearchPath("YueKa");
    CellUI::start();
    if (Tv::Popup::isOpen(popup))
        return;
    popup = Tv::Popup::show(kLayout, ZOrder::kMenu);
    if (!popup)
        return;
    setBtnCallback();
    Node* sceneRoot = popup->getParent();
    const TimelinePtr timeline = LayoutLoader::getInstance()->createTimeline(kLayout);
    sceneRoot->runAction(timeline);
    timeline->play(0, true);
    UIFunc::playAllChildrenAnimation(sceneRoot, true);
}

void CellUiYueKaAward::setData(int gold, int remainingDays)
{
    writeText(popup, "KW_JinDouAward", std::to_string(gold));
    writeText(popup, "KW_RemainDays", std::to_string(remainingDays));
}

void CellUiYueKaAward::setBtnCallback()
{
    popup->onReturn(kReturnButton, [this] { exit(); });
    if (auto* button = popup->find<Button>(kReturnButton)) {
        // The style is edited as a copy and set back whole, so its other settings keep their
        // values.
        TextStyle style = button->getTitleStyle();
        style.outlineColor = kCaptionOutline;
        style.outline = kCaptionOutlineWidth;
        button->setTitleStyle(style);
    }
}

void CellUiYueKaAward::exit()
{
    if (!Tv::Popup::isOpen(popup))
        return;
    // start ran the timeline on the popup's parent, so it is stopped there, while the popup still
    // has that parent.
    popup->getParent()->stopAllActions();
    popup->close();
}

} // namespace quxanta
