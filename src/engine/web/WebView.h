#pragma once

#include "engine/widgets/Widget.h"

namespace vela2d {

class WebPage;

/// A window on a web page: its words and pictures, and links that can be clicked. Loading never holds up a frame, and
/// the view is clear until its first page has come. Pages run no scripts, and do not scroll.
class WebView : public Widget {
public:
    using Callback = std::function<void(WebView* sender, const std::string& url)>;

    WebView();
    ~WebView() override;

    /// An address of the script scheme loads nothing and goes to `onJSCallback`.
    void loadURL(const std::string& url);
    void loadHTMLString(const std::string& html, const std::string& baseUrl);
    /// A path, or a "file://" address.
    void loadFile(const std::string& file);
    /// What is shown stays, and the load reports nothing more.
    void stopLoading() { loading = nullptr; }
    void reload() { goTo(position); }

    /// Where the page that is shown came from, after its redirects; empty before the first has come.
    std::string getUrl() const;
    bool canGoBack() const { return position > 0; }
    bool canGoForward() const { return position + 1 < history.size(); }
    void goBack() { goTo(position - 1); }
    void goForward() { goTo(position + 1); }

    void setJavascriptInterfaceScheme(std::string name) { scheme = std::move(name); }
    /// With no interpreter here, a script only reaches `onEvaluateJS`.
    void evaluateJS(const std::string& script);

    /// Shrinks a page that is wider than the view, rather than cutting it off.
    void setScalesPageToFit(bool scale) { scalesToFit = scale; }
    void setContentSize(Size to) override;

    const std::string* displayedText() const override;
    void handleTouch(TouchEventType type, Vec2 point) override;

    /// False keeps the view where it is.
    std::function<bool(WebView* sender, const std::string& url)> onShouldStartLoading;
    /// The page is there, with all that it refers to.
    Callback onDidFinishLoading;
    Callback onDidFailLoading;
    Callback onJSCallback;
    Callback onEvaluateJS;

protected:
    void draw(Canvas& canvas, const Brush& brush) const override;

private:
    struct Visit {
        std::string url;
        /// For a page that was given, not fetched.
        std::optional<std::string> html;
    };

    void visitNew(Visit visit);
    /// A place outside the history is ignored.
    void goTo(std::size_t place);
    bool mayLoad(const std::string& url);
    bool isOfScriptScheme(const std::string& url) const;
    void load(const Visit& visit);
    void show(const std::string& html, const std::string& url);
    void report(const Callback& callback, const std::string& text);
    Transform pageToView() const;

    std::unique_ptr<WebPage> page;
    std::vector<Visit> history;
    std::size_t position = 0;
    /// Lives as long as the load under way is wanted; whatever arrives later finds it gone.
    std::shared_ptr<WebView*> loading;
    std::string scheme;
    bool scalesToFit = false;
};

} // namespace vela2d
