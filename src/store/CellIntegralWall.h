#pragma once

#include "CellManager/Cell.h"
#include "platform/DownLoadManager.h"
#include "ui/WebViewFactory.h"

#include <map>

namespace quxanta {

/// The offer wall ("integral wall"): a web page of other applications, over the current scene. The page asks the game
/// through "localapp:COMMAND=ADDRESS" links to open or download them, and the game answers by calling its scripts.
/// What is downloaded is installed, so only the wall's own page may ask for it, only when that page itself came over
/// HTTPS, and only for a package that comes over HTTPS too.
class CellIntegralWall : public Cell,
                         public DownLoadManagerDelegateProtocol,
                         public vela2d::Singleton<CellIntegralWall> {
public:
    using Cell::start;
    void start(const std::string& url);
    void exit();

    void onWebViewOnJSCallback(WebViewFactory* sender, const std::string& message);

    void onError(DownLoadManager* manager, DownLoadManager::ErrorCode code) override;
    void onProgress(DownLoadManager* /*manager*/, int /*percent*/) override {}
    void onSuccess(DownLoadManager* manager) override;

private:
    /// Whether `sender` shows a page of the wall's own server, rather than one that a link led to.
    bool isOwnPage(const WebViewFactory* sender) const;
    /// Whether `sender` shows the wall's own page and that came over HTTPS: whoever could rewrite a plain page on its
    /// way would choose what is installed.
    bool mayChoosePackages(const WebViewFactory* sender) const;
    void download(const std::string& address);
    /// Calls a function of the page with the address that it asked about.
    void answer(std::string_view function, const std::string& address, bool yes);

    std::string fileName = ".apk";
    /// The address that the wall was opened at.
    std::string ownUrl;
    /// The names of the files being written, by address.
    std::map<std::string, std::string> downloading;
    vela2d::NodeRef<WebViewFactory> webView;
    vela2d::NodeRef<> root;
};

} // namespace quxanta
