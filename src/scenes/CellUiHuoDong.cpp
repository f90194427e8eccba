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
    if (page.open("HuoDong/MainScene.csb", ZOrder::kMenu)) {
        setBtnCallback();
        addWebView();
    }
    CellUI::start();
    Tv::TvControl::onHintCancel();
}

void CellUiHuoDong::setBtnCallback()
{
    page.onReturn([this] { exit(); });
}

void CellUiHuoDong::exit()
{
    UIManager& ui = *UIManager::getInstance();
    page.close();
    Tv::TvControl::getInstance()->setTopLayer(ui.getSceneRoot());
    Tv::TvControl::getInstance()->MoveFocusTo(ui.findNode("DaTingProjectNode_HuoDong"));
}

void CellUiHuoDong::addWebView()
{
    const auto webView = std::make_shared<WebViewFactory>();
    webView->setPosition(vela2d::Director::getInstance()->getVisibleCenter());
    webView->setContentSize(kPageSize);
    webView->setScalesPageToFit(true);
    webView->loadURL(GameData::getInstance()->huoDongURL);
    page.root()->addChild(webView);
}

} // namespace quxanta
