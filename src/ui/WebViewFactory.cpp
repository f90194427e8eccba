/*
 * Hosts a web view and stands between it and the widget's listeners. The constructor makes the
 * view; later calls reach it through forward, which drops them when there is none. Events come
 * back through static handlers that are given just the view, so notify finds the widget as the
 * view's parent.
 */
#include "ui/WebViewFactory.h"

#include "engine/files/FileUtils.h"

namespace quxanta {

void WebViewFactory::initWebView()
{
    webView = addNew<View>();
    webView->setName("WebView");
    webView->onShouldStartLoading = onWebViewShouldStartLoading;
    webView->onDidFinishLoading = onWebViewDidFinishLoading;
    webView->onDidFailLoading = onWebViewDidFailLoading;
    webView->onJSCallback = onWebViewOnJSCallback;
}

void WebViewFactory::loadFile(const std::string& name)
{
    const std::string path = vela2d::FileUtils::getInstance()->fullPathForFilename(name);
    // The folder may stand anywhere in the path; such a path goes on bare, any other as a file
    // URL.
    const bool isAsset = path.find("assets/") != std::string::npos;
    forward(&View::loadFile, isAsset ? path : "file:///" + path);
}

void WebViewFactory::setContentSize(vela2d::Size to)
{
    Widget::setContentSize(to);
    forward(&View::setContentSize, to);
}

void WebViewFactory::setSizePercent(vela2d::Vec2 percent)
{
    // Without a parent the size stays unchanged. Half of a parent 960 wide gives 480.
    if (const Node* parent = getParent())
        setContentSize({parent->getContentSize().width * percent.x, parent->getContentSize().height * percent.y});
}

bool WebViewFactory::onWebViewShouldStartLoading(View* sender, const std::string& url)
{
    notify(sender, &WebViewFactory::starting, url);
    return true;
}

void WebViewFactory::onWebViewDidFinishLoading(View* sender, const std::string& url)
{
    notify(sender, &WebViewFactory::finished, url);
}

void WebViewFactory::onWebViewDidFailLoading(View* sender, const std::string& url)
{
    notify(sender, &WebViewFactory::failed, url);
}

void WebViewFactory::onWebViewOnJSCallback(View* sender, const std::string& url)
{
    notify(sender, &WebViewFactory::called, url);
}

// The member pointer picks the table, so the handlers share one look-up. An event whose view has
// no WebViewFactory as parent is dropped.
void WebViewFactory::notify(View* sender, Listeners WebViewFactory::*listeners, const std::string& url)
{
    if (auto* factory = dynamic_cast<WebViewFactory*>(sender->getParent()))
        (factory->*listeners).notify(factory, url);
}

} // namespace quxanta
