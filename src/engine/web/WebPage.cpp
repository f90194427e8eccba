/*
 * Turns HTML into a drawing by way of litehtml. Each layout builds a new Document from the kept
 * source, with a painter that draws on the shared resources, so whatever has arrived since the
 * last one is taken in. Layout runs on construction, on a change of viewport and whenever the
 * awaited resources are all in. Link lookups go to the latest Document.
 */
#include "engine/web/WebPage.h"

#include "engine/web/PagePainter.h"

#include <algorithm>
#include <utility>

namespace vela2d {
namespace {

constexpr std::size_t kLongestPage = 256 << 10;
constexpr std::ptrdiff_t kMostTags = 3000;
/// Shrunk to fit, a wider page could not be read.
constexpr float kMostViewportWidths = 2;

/// How elements look where a page does not say.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, br, pre, center, blockquote, form,
    header, footer, main, nav, section, article { display: block }
    head, title, meta, link, style, script, template { display: none }
    body { margin: 8px }
    p, ul, ol, pre, blockquote, h1, h2, h3 { margin: 0.6em 0 }
    h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.2em }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    a { color: #0645ad; text-decoration: underline }
    center, th { text-align: center }
    pre { white-space: pre }
    hr { border-top: 1px solid gray; margin: 0.5em 0 }
    img { display: inline-block }
    ul, ol { padding-left: 2em } ol { list-style-type: decimal } li { display: list-item }
    table { display: table; border-spacing: 2px }
    thead, tbody, tfoot { display: table-row-group } tr { display: table-row }
    td, th { display: table-cell; vertical-align: middle; padding: 1px }
)";

} // namespace

/// In this order, since each refers to those before it.
struct WebPage::Document {
    explicit Document(PagePainter painter) : painter(std::move(painter)) {}

    litehtml::context context;
    PagePainter painter;
    litehtml::document::ptr tree;
};

bool WebPage::isTooLarge(std::string_view html)
{
    // Each '<' counts, so closing tags do too: "<b>x</b>" makes two.
    return html.size() > kLongestPage || std::ranges::count(html, '<') > kMostTags;
}

WebPage::WebPage(std::string html, std::string url, Size viewport, std::function<void()> onComplete)
    : html(std::move(html)), url(std::move(url)), viewport(viewport),
      resources(std::make_shared<PageResources>(this->url))
{
    // Laying out again can ask for more, such as a picture named by a style sheet that has just
    // come. Completion is therefore checked after the layout, and this handler runs again when the
    // new batch is in.
    resources->onAllArrived = [this, onComplete = std::move(onComplete)] {
        layOut();
        if (isComplete())
            onComplete();
    };
    layOut();
}

WebPage::~WebPage() = default;

void WebPage::setViewport(Size size)
{
    if (std::exchange(viewport, size) != size)
        layOut();
}

std::string WebPage::linkAt(Vec2 point)
{
    // The drawing's y grows upwards from 0 at the top of the page, while litehtml's grows
    // downwards, so (10, -30) is looked up at (10, 30).
    return document->painter.linkAt(*document->tree, static_cast<int>(point.x), static_cast<int>(-point.y));
}

std::string WebPage::resolve(const std::string& reference) const
{
    return document->painter.resolve(reference.c_str());
}

void WebPage::layOut()
{
    // The tree keeps pointers to the painter and context, so they are made in their final place on
    // the heap before the tree is created.
    document = std::make_unique<Document>(PagePainter(url, viewport, *resources));
    auto& [context, painter, tree] = *document;
    context.load_master_stylesheet(kDefaultStyle);
    tree = litehtml::document::createFromUTF8(html.c_str(), &painter, &context);
    tree->render(static_cast<int>(viewport.width));
    // In a viewport 400 wide, a page of 600 gives 1.5 and one of 1000 gives 2.5, which is cut to
    // 2. An empty viewport counts as 1, which avoids dividing by zero.
    const float widths = viewport.empty() ? 1 : static_cast<float>(tree->width()) / viewport.width;
    extent = viewport * std::clamp(widths, 1.f, kMostViewportWidths);
    drawing = painter.paint(*tree, extent);
}

} // namespace vela2d
