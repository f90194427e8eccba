/*
 * Opens a framed web page over the lobby: start shows the frame, then wires its return button and
 * adds the web view, both of which use page and so need it to have opened.
 */
#include "scenes/CellUiHuoDong.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "game/GameData.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"
#include "ui/WebViewFactory.h"
#include "ui/ZOrder.h"

namespace quxanta {
namespace {

constexpr vela2d::Size kPageSize{840, 340};

} // namespace

void CellUiHuoDong::start()
{
    vela2d::FileUtils::getInstance()->addSearchPath("HuoDong");
    CellUI::start();
    // A second start while the page is open must not lay another over it.
    if (Tv::Popup::isOpen(page))
        return;
    page = Tv::Popup::show("HuoDong/MainScene.csb", ZOrder::kMenu);
    if (!page)
        return;
    setBtnCallback();
    addWebView();
}

void CellUiHuoDong::setBtnCallback()
{
    page->onReturn("Button_Return", [this] { exit(); });
}

void CellUiHuoDong::exit()
{
    if (!Tv::Popup::isOpen(page))
        return;
    page->close();
    // Closing gives the focus back to the lobby button for this page.
    Tv::TvControl::getInstance()->MoveFocusTo(UIManager::getInstance()->findNode("DaTingProjectNode_HuoDong"));
}

void CellUiHuoDong::addWebView()
{
    const auto webView = std::make_shared<WebViewFactory>();
    webView->setPosition(vela2d::Director::getInstance()->getVisibleCenter());
    webView->setContentSize(kPageSize);
    webView->setScalesPageToFit(true);
    webView->loadURL(GameData::getInstance()->huoDongURL);
    page->getLayout()->addChild(webView);
}

} // namespace quxanta
