#pragma once

#include "engine/web/WebView.h"
#include "platform/ListenerTable.h"

namespace quxanta {

class WebViewFactory;
using QXOnShouldStartLoadingScriptHandlerEntry = CallbackEntry<WebViewFactory*, const std::string&>;
using QXOnDidFinishLoadingScriptHandlerEntry = QXOnShouldStartLoadingScriptHandlerEntry;
using QXOnDidFailLoadingScriptHandlerEntry = QXOnShouldStartLoadingScriptHandlerEntry;
using QXOnJSCallbackScriptHandlerEntry = QXOnShouldStartLoadingScriptHandlerEntry;

/// The widget that a screen shows a web page in. It hosts one web view, which tells a single listener what happens,
/// and passes each event on to any number. An owner's first callback for an event stays until the owner is removed.
class WebViewFactory : public vela2d::Widget {
public:
    using Callback = std::function<void(WebViewFactory*, const std::string& url)>;
    using Owner = const void*;

    WebViewFactory() { initWebView(); }

    void loadURL(const std::string& url) { forward(&View::loadURL, url); }
    void loadHTMLString(const std::string& html, const std::string& base)
    {
        forward(&View::loadHTMLString, html, base);
    }
    void loadFile(const std::string& name);
    void stopLoading() { forward(&View::stopLoading); }
    void reload() { forward(&View::reload); }
    /// Of the page that is shown; empty before the first has come.
    std::string getUrl() const { return webView ? webView->getUrl() : std::string(); }
    bool canGoBack() const { return webView && webView->canGoBack(); }
    bool canGoForward() const { return webView && webView->canGoForward(); }
    void goBack() { forward(&View::goBack); }
    void goForward() { forward(&View::goForward); }

    /// Links of this scheme are how a page talks to the game: they go to the script-callback listeners.
    void setJavascriptInterfaceScheme(const std::string& name) { forward(&View::setJavascriptInterfaceScheme, name); }
    void evaluateJS(const std::string& script) { forward(&View::evaluateJS, script); }
    void setScalesPageToFit(bool scale) { forward(&View::setScalesPageToFit, scale); }

    void setContentSize(vela2d::Size to) override;
    /// As fractions of the parent's size.
    void setSizePercent(vela2d::Vec2 percent);
    /// Of the page alone: the widget itself stays as it was.
    void setVisible(bool show) override { forward(&View::setVisible, show); }

    // Listeners only watch a navigation start; they cannot stop it.
    void addOnShouldStartLoadingDelegate(Owner owner, Callback callback) { starting.add(owner, std::move(callback)); }
    void addOnDidFinishLoadingDelegate(Owner owner, Callback callback) { finished.add(owner, std::move(callback)); }
    void addOnDidFailLoadingDelegate(Owner owner, Callback callback) { failed.add(owner, std::move(callback)); }
    void addOnJSCallbackDelegate(Owner owner, Callback callback) { called.add(owner, std::move(callback)); }

    // True if the owner was listening.
    bool removeOnShouldStartLoadingDelegate(Owner owner) { return starting.remove(owner); }
    bool removeOnDidFinishLoadingDelegate(Owner owner) { return finished.remove(owner); }
    bool removeOnDidFailLoadingDelegate(Owner owner) { return failed.remove(owner); }
    bool removeOnJSCallbackDelegate(Owner owner) { return called.remove(owner); }

    // Each answers the entry's id.
    unsigned addOnShouldStartLoadingScriptFunc(unsigned handler, Callback f) { return starting.addEntry(handler, f); }
    unsigned addOnDidFinishLoadingScriptFunc(unsigned handler, Callback f) { return finished.addEntry(handler, f); }
    unsigned addOnDidFailLoadingScriptFunc(unsigned handler, Callback f) { return failed.addEntry(handler, f); }
    unsigned addOnJSCallbackScriptFunc(unsigned handler, Callback f) { return called.addEntry(handler, f); }

    void removeOnShouldStartLoadingScriptFunc(unsigned entryId) { starting.removeEntry(entryId); }
    void removeOnDidFinishLoadingScriptFunc(unsigned entryId) { finished.removeEntry(entryId); }
    void removeOnDidFailLoadingScriptFunc(unsigned entryId) { failed.removeEntry(entryId); }
    void removeOnJSCallbackScriptFunc(unsigned entryId) { called.removeEntry(entryId); }

private:
    using View = vela2d::WebView;
    using Listeners = ListenerTable<WebViewFactory*, const std::string&>;

    void initWebView();

    static bool onWebViewShouldStartLoading(View* sender, const std::string& url);
    static void onWebViewDidFinishLoading(View* sender, const std::string& url);
    static void onWebViewDidFailLoading(View* sender, const std::string& url);
    static void onWebViewOnJSCallback(View* sender, const std::string& url);
    static void notify(View* sender, Listeners WebViewFactory::*listeners, const std::string& url);

    template <class Operation, class... Args>
    void forward(Operation operation, const Args&... args)
    {
        if (webView)
            std::invoke(operation, *webView, args...);
    }

    vela2d::NodeRef<View> webView;
    Listeners starting;
    Listeners finished;
    Listeners failed;
    Listeners called;
};

} // namespace quxanta
