#include "store/CellIntegralWall.h"

#include "channels/SysfuncPlus.h"
#include "engine/core/Log.h"
#include "engine/http/Transfer.h"
#include "platform/JsonText.h"
#include "platform/SysFunc.h"
#include "ui/UIManager.h"

#include <fmt/core.h>

namespace quxanta {
namespace {

/// Of the frame's size.
constexpr float kPageShare = 0.8f;

} // namespace

void CellIntegralWall::start(const std::string& url)
{
    exit();
    UIManager& ui = *UIManager::getInstance();
    const vela2d::NodePtr layout = ui.getSceneRoot() ? ui.loadCSB("IntegralWall.csb") : nullptr;
    const vela2d::Node* frame = layout ? layout->findDescendant("back") : nullptr;
    if (!frame)
        return;

    root = layout;
    ownUrl = url;
    webView = layout->addNew<WebViewFactory>();
    webView->setPosition(frame->getPosition());
    webView->setContentSize(frame->getContentSize() * kPageShare);
    webView->setScalesPageToFit(true);
    webView->loadURL(url);
    webView->addOnJSCallbackDelegate(this, std::bind_front(&CellIntegralWall::onWebViewOnJSCallback, this));
    webView->setJavascriptInterfaceScheme("localapp");
    ui.getSceneRoot()->addChild(layout);
}

void CellIntegralWall::exit()
{
    if (webView)
        webView->setVisible(false);
    webView = nullptr;
    if (root)
        root->removeAllChildren();
}

void CellIntegralWall::onWebViewOnJSCallback(WebViewFactory* sender, const std::string& message)
{
    const auto colon = message.find(':');
    const auto equals = message.find('=', colon);
    if (equals == std::string::npos)
        return;
    const std::string command = message.substr(colon + 1, equals - colon - 1);
    const std::string address = message.substr(equals + 1);

    if (command == "open")
        SysFunc::CanOpenURL(address) ? SysFunc::OpenURL(address) : answer("onLocalApp", address, false);
    else if (command == "islocal")
        answer("onLocalApp", address, SysFunc::CanOpenURL(address));
    else if (command == "download" && mayChoosePackages(sender) && vela2d::isHttps(address))
        download(address);
    else if (command == "hadDownload")
        answer("onHadDownloadApp", address, downloading.contains(address));
}

void CellIntegralWall::onError(DownLoadManager* manager, DownLoadManager::ErrorCode /*code*/)
{
    downloading.erase(manager->getPackageUrl());
}

void CellIntegralWall::onSuccess(DownLoadManager* manager)
{
    SysfuncPlus::instance()->installApk(manager->getStoragePath());
    downloading.erase(manager->getPackageUrl());
}

void CellIntegralWall::download(const std::string& address)
{
    if (address.empty() || downloading.contains(address))
        return;
    const auto slash = address.rfind('/');
    fileName = slash == std::string::npos ? '1' + fileName : address.substr(slash + 1);
    if (fileName.find('.') == std::string::npos)
        fileName += ".apk";
    // Two writers would make one file of two packages.
    if (std::ranges::any_of(downloading, [this](const auto& running) { return running.second == fileName; }))
        return;

    const auto downloader = DownLoadManager::create();
    downloader->setDelegate(this);
    downloader->setHttpsOnly(true);
    downloader->start(address, fileName);
    downloading[address] = fileName;
}

bool CellIntegralWall::isOwnPage(const WebViewFactory* sender) const
{
    const auto shown = sender ? vela2d::originOf(sender->getUrl()) : std::nullopt;
    return shown && shown == vela2d::originOf(ownUrl);
}

bool CellIntegralWall::mayChoosePackages(const WebViewFactory* sender) const
{
    if (!isOwnPage(sender))
        return false;
    const bool isSecure = vela2d::isHttps(ownUrl);
    if (!isSecure)
        vela2d::log("The offer wall downloads nothing: its page does not come over HTTPS (see OFFER_WALL_URL)");
    return isSecure;
}

void CellIntegralWall::answer(std::string_view function, const std::string& address, bool yes)
{
    if (webView)
        webView->evaluateJS(fmt::format("{}({}, {});", function, jsonText(address), yes));
}

} // namespace quxanta
