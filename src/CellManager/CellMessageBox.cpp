#include "CellManager/CellMessageBox.h"

#include "CellManager/CellQXConfig.h"
#include "engine/widgets/Text.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"
#include "ui/ZOrder.h"

namespace quxanta {

using namespace vela2d;
using Tv::TvControl;

namespace {

constexpr const char* kOk = "KW_MESSAGE_BOX_OK";
constexpr const char* kCancel = "KW_MESSAGE_BOX_CANCEL";
constexpr const char* kClose = "KW_MESSAGE_BOX_CLOSE";
constexpr float kPressZoom = 0.2f;

/// Looks in the box itself: the registry may know the same name in a closed box, or in another one of the stack.
template <class T = Widget>
T* widgetOf(const MsgBoxCache& box, const std::string& name)
{
    return box.node->findDescendant<T>(fullName(box.key, name));
}

void acceptClicks(const MsgBoxCache& box)
{
    UIManager& ui = *UIManager::getInstance();
    for (const std::string& name : box.buttons)
        if (Widget* button = widgetOf(box, name)) {
            button->setClickListener(ui.clickHub());
            button->setPressZoom(kPressZoom);
        }
    for (const char* name : {kOk, kCancel, kClose}) {
        ui.registerClickEvent(name);
        ui.setButtonPressedScale(name, kPressZoom);
    }
}

void write(const MsgBoxCache& box, const char* name, const std::string& words)
{
    if (auto* text = widgetOf<Text>(box, name)) {
        text->setLineWrap(true);
        text->setString(words);
    }
}

/// A key is made of texts that may hold slashes themselves, so the button is what follows the last one.
std::string_view closingButton(std::string_view name)
{
    const std::string_view button = ownName(name);
    return button != name && (button == kOk || button == kCancel || button == kClose) ? button : "";
}

} // namespace

void CellMessageBox::tell(const std::string& title, const std::string& message)
{
    getInstance()->start(title, message, kOkLayout, 0, TvControl::onDialogCancel);
}

bool CellMessageBox::init()
{
    boxes.clear();
    return true;
}

void CellMessageBox::start(const std::string& title, const std::string& message, const std::string& layoutPath, int tag,
                           Action onOk, Action onCancel)
{
    start(title, message, layoutPath, getMessageBoxKeyByString(title, message), tag, std::move(onOk),
          std::move(onCancel));
}

void CellMessageBox::start(const std::string& title, const std::string& message, const std::string& layoutPath,
                           const Buttons& buttons, int tag, Action onOk, Action onCancel)
{
    start(title, message, layoutPath, getMessageBoxKeyByString(title, message), buttons, tag, std::move(onOk),
          std::move(onCancel));
}

void CellMessageBox::start(const std::string& title, const std::string& message, const std::string& layoutPath,
                           const std::string& boxKey, int tag, Action onOk, Action onCancel)
{
    start(title, message, layoutPath, boxKey, Buttons{kClose, kCancel, kOk}, tag, std::move(onOk), std::move(onCancel));
}

void CellMessageBox::start(const std::string& title, const std::string& message, const std::string& layoutPath,
                           const std::string& boxKey, const Buttons& buttons, int tag, Action onOk, Action onCancel)
{
    if (!UIManager::getInstance()->getSceneRoot())
        return;
    if (!getFrontBox())
        init();

    if (!boxes.empty() && boxes.back().key == boxKey) {
        boxes.back().title = title;
        boxes.back().message = message;
    } else {
        open({nullptr, title, message, layoutPath, tag, boxKey, buttons}, std::move(onOk), std::move(onCancel));
    }
    bringFrontBoxUp();
}

void CellMessageBox::onButtonClick(const std::string& name)
{
    TvControl::getInstance()->setUseDefaultTvBoarder(false);
    if (const std::string_view button = closingButton(name); !button.empty() && !closedByClick) {
        if (Node* front = getFrontBox()) {
            front->setVisible(false);
            lastClosedTag = boxes.back().tag;
            boxes.pop_back();
        }
        if (getFrontBox())
            return bringFrontBoxUp();
        button == kOk ? success(lastClosedTag) : fail(lastClosedTag);
    }
    CellUI::start();
}

/// A click does all that enter would: closing alone would leave the focus in a hidden box and the question unanswered.
void CellMessageBox::onButtonClickEvent(Node* sender)
{
    const Node* front = getFrontBox();
    CellUI::onButtonClickEvent(sender);
    if (front == getFrontBox())
        return;
    if (!getFrontBox())
        TvControl::onHintCancel();
    closedByClick = true; // the button's function is about to ask for that too
    TvControl::getInstance()->ProcessNodeCallBack(sender, Tv::NodeCallBack_Enter);
    closedByClick = false;
}

void CellMessageBox::closeFrontBox()
{
    if (getFrontBox())
        onButtonClick(boxes.back().key + '/' + kOk);
}

Node* CellMessageBox::getFrontBox() const
{
    const bool onThisScene = sceneRoot && sceneRoot == UIManager::getInstance()->getSceneRoot();
    return onThisScene && !boxes.empty() ? boxes.back().node.get() : nullptr;
}

void CellMessageBox::open(MsgBoxCache box, Action onOk, Action onCancel)
{
    TvControl& control = *TvControl::getInstance();
    const NodePtr root = UIManager::getInstance()->loadCSB(box.layoutPath, box.key);
    if (!root)
        return;
    box.node = root;
    sceneRoot = UIManager::getInstance()->getSceneRoot();
    sceneRoot->addChild(root, ZOrder::kMessageBox);

    if (CellQXConfig::getInstance()->getTvMode() == 1)
        acceptClicks(box);
    control.on(widgetOf(box, kOk), Tv::NodeCallBack_Enter, std::move(onOk));
    control.on(widgetOf(box, kCancel), Tv::NodeCallBack_Enter, std::move(onCancel));
    // Only the front box is seen: through its dimmer, the one behind would show its key hints under the front one's.
    if (Node* behind = getFrontBox())
        behind->setVisible(false);
    boxes.push_back(std::move(box));
}

void CellMessageBox::bringFrontBoxUp()
{
    CellUI::start();
    if (Node* front = getFrontBox()) {
        front->setVisible(true);
        write(boxes.back(), "KW_MESSAGE_BOX_TITLE", boxes.back().title);
        write(boxes.back(), "KW_MESSAGE_BOX_MESSAGE", boxes.back().message);
        TvControl::getInstance()->offerTopLayer(front);
    }
    TvControl::getInstance()->setUseDefaultTvBoarder(true);
}

} // namespace quxanta
