/*
 * Loads pages into a view and keeps the history of visits. New addresses go through visitNew() and
 * moves within the history through goTo(); both ask mayLoad() and then call load(). What arrives
 * goes to show(), which builds the WebPage and reports the finish once its resources are in. The
 * loading token ties these late callbacks to the current load: replacing or clearing it silences
 * the earlier ones.
 */
#include "engine/web/WebView.h"

#include "engine/core/Scheduler.h"
#include "engine/web/Fetch.h"
#include "engine/web/WebPage.h"

#include <algorithm>

namespace vela2d {

WebView::WebView()
{
    setTouchEnabled(true);
}

WebView::~WebView() = default;

void WebView::loadURL(const std::string& url)
{
    if (isOfScriptScheme(url))
        report(onJSCallback, url);
    else if (!url.empty())
        visitNew({url});
}

void WebView::loadHTMLString(const std::string& html, const std::string& baseUrl)
{
    visitNew({baseUrl, html});
}

void WebView::loadFile(const std::string& file)
{
    visitNew({file.starts_with(kFileScheme) ? file : std::string(kFileScheme) + file});
}

std::string WebView::getUrl() const
{
    return page ? page->getUrl() : std::string();
}

void WebView::evaluateJS(const std::string& script)
{
    report(onEvaluateJS, script);
}

void WebView::setContentSize(Size to)
{
    Widget::setContentSize(to);
    if (page)
        page->setViewport(to);
}

const std::string* WebView::displayedText() const
{
    return page ? &page->getDrawing().text() : nullptr;
}

void WebView::handleTouch(TouchEventType type, Vec2 point)
{
    Widget::handleTouch(type, point);
    if (!page || type != TouchEventType::Ended || !hitTest(point))
        return;
    // The point goes from world to view space, then back through the page's scale and offset to
    // the drawing.
    const std::string link = page->linkAt(pageToView().inverse()(convertToNodeSpace(point)));
    // A script link is left as spelled, so that loadURL() can recognise its scheme.
    const std::string url = link.empty() || isOfScriptScheme(link) ? link : page->resolve(link);
    if (mayRefer(page->getUrl(), url))
        loadURL(url);
}

void WebView::draw(Canvas& canvas, const Brush& brush) const
{
    if (!page)
        return;
    canvas.clipped(brush.toWorld(localBounds()), [&] {
        page->getDrawing().draw(canvas, {brush.toWorld * pageToView(), brush.tint});
    });
}

void WebView::visitNew(Visit visit)
{
    if (!mayLoad(visit.url))
        return;
    // A new visit drops whatever lay ahead: with A, B, C and the position at A, visiting D leaves
    // A, D. With no history the resize keeps it empty, and D lands at 0.
    history.resize(std::min(history.size(), position + 1));
    position = history.size();
    load(history.emplace_back(std::move(visit)));
}

void WebView::goTo(std::size_t place)
{
    // The listener may itself load a page and so change the history, hence the copy of the address
    // and the second bounds check. Going back from 0 wraps to a huge place, which the first check
    // turns away.
    if (place < history.size() && mayLoad(std::string(history[place].url)) && place < history.size())
        load(history[position = place]);
}

bool WebView::mayLoad(const std::string& url)
{
    const auto ask = onShouldStartLoading;
    return !ask || ask(this, url);
}

bool WebView::isOfScriptScheme(const std::string& url) const
{
    return !scheme.empty() && url.starts_with(scheme + ':');
}

void WebView::load(const Visit& visit)
{
    // The old token dies here, and with it the interest in any earlier load. The view's own
    // destruction ends it too, so the callbacks test the token before they touch `this`.
    loading = std::make_shared<WebView*>(this);
    const auto arrive = [this, wanted = std::weak_ptr(loading), url = visit.url](std::optional<Fetched> fetched) {
        if (wanted.expired())
            return;
        if (fetched && !WebPage::isTooLarge(fetched->bytes))
            show(fetched->bytes, fetched->url);
        else
            report(onDidFailLoading, url);
    };
    // Given HTML joins the same path as a fetched page, so the size limit holds for it as well.
    if (visit.html)
        post(std::bind_front(arrive, Fetched{*visit.html, visit.url}));
    else
        fetch(visit.url, arrive);
}

void WebView::show(const std::string& html, const std::string& url)
{
    const auto finish = [this, wanted = std::weak_ptr(loading), url] {
        if (!wanted.expired())
            report(onDidFinishLoading, url);
    };
    page = std::make_unique<WebPage>(html, url, getContentSize(), finish);
    // The page does not call back if it had nothing to wait for, so that case is finished here.
    if (page->isComplete())
        finish();
}

void WebView::report(const Callback& callback, const std::string& text)
{
    // A listener may replace itself, or let go of this view.
    const auto self = weak_from_this().lock();
    if (const Callback listener = callback)
        listener(this, text);
}

Transform WebView::pageToView() const
{
    const Rect view = localBounds();
    const float pageWidth = page->getExtent().width;
    // A view 300 wide showing a page extent of 450 scales by 2/3. The page is used unchecked, so
    // callers must make sure there is one.
    const float scale = scalesToFit && pageWidth > 0 ? view.width / pageWidth : 1;
    return Transform::from({view.x, view.top()}, {scale, scale}, 0);
}

} // namespace vela2d
