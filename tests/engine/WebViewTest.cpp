/*
 * Loads pages from a local test server, from files and from strings into a WebView, and checks
 * them by screenshot, by displayed text and by the callbacks it makes. Each callback adds one
 * entry, its kind and the last part of the address, to a shared list. Loading takes time, so a
 * test waits for the number of events it expects, and taking them empties the list for the next
 * step.
 */
#include "engine/web/WebView.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

using namespace vela2d;
using testing::ElementsAre;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// The view fills the screen, so that a point of the page is the same pixel of a screenshot.
struct WebViews : support::GameTest {
    support::WebServer server;
    WebView* view = runEmptyScene()->addNew<WebView>();
    std::vector<std::string> events;

    void SetUp() override
    {
        savePng({2, 2, std::vector(4, kGreen)}, data.path() + "/green.png");
        server.serve("/art/green.png", data.read("green.png"), "image/png");
        server.serve("/art/style.css", "body { margin: 0; background: #0000ff } #tiled { background: url(green.png) }");
        server.serve("/one", "第一页 <script>hidden()</script>");
        server.serve("/two", "two");
        server.serveHalf("/stall", 100, true);
        server.start();

        view->setPosition({480, 270});
        view->setContentSize({960, 540});
        view->setJavascriptInterfaceScheme("game");
        const auto note = [this](const std::string& event) {
            return [this, event](WebView*, const std::string& url) {
                // Without a slash rfind gives npos, and adding one wraps it to 0, so an address
                // such as "game:say=hi" is kept whole.
                events.push_back(event + ' ' + url.substr(url.rfind('/') + 1));
                // The answer matters to onShouldStartLoading, where false refuses the load.
                return !url.ends_with("forbidden");
            };
        };
        view->onShouldStartLoading = note("start");
        view->onDidFinishLoading = note("finish");
        view->onDidFailLoading = note("fail");
        view->onJSCallback = note("script");
    }

    /// What has happened since the last call, once there are that many events.
    std::vector<std::string> awaitEvents(std::size_t count = 2)
    {
        EXPECT_TRUE(waitUntil([&] { return events.size() >= count; }));
        // The count is a minimum: events beyond it are handed over as well, so an unexpected one
        // makes the comparison fail.
        return std::exchange(events, {});
    }

    void show(const std::string& html)
    {
        view->loadHTMLString(html, server.url("/given"));
        EXPECT_THAT(awaitEvents(), ElementsAre("start given", "finish given"));
    }

    // Here y counts down from the top of the page, whereas click takes it from the bottom of the
    // screen.
    static Color pixel(int x, int y) { return Director::getInstance()->capture().pixels.at(y * 960 + x); }
};

} // namespace

TEST_F(WebViews, DrawsWordsPicturesAndStyleSheets)
{
    const std::string local = "file://" + data.path() + "/green.png";
    // The blocks are 100 pixels high and stacked: the served picture, the missing one, the local
    // file, the tiled box, and from row 400 the red character. The address in the style sheet is
    // relative to the sheet, so it finds /art/green.png although the page is at /given.
    show(
        R"(<link rel=stylesheet href="art/style.css"><style>img, div { display: block; width: 100px; height: 100px }</style>
            <img src="art/green.png"><img src="missing.png"><img src=")" +
        local + R"("><div id=tiled></div><div style="color: #ff0000; font-size: 90px">一</div>)");
    EXPECT_EQ(pixel(50, 50), kGreen);
    EXPECT_EQ(pixel(50, 150), kBlue);
    EXPECT_EQ(pixel(50, 250), kBlue) << "a page from the web must not read files";
    // The picture is 2 pixels wide and high, so green ten rows into the box shows that it is
    // repeated.
    EXPECT_EQ(pixel(50, 310), kGreen);
    EXPECT_EQ(pixel(900, 500), kBlue);

    const Bitmap frame = Director::getInstance()->capture();
    EXPECT_GT(std::count(frame.pixels.begin() + 400 * 960, frame.pixels.end(), kRed), 200);
}

TEST_F(WebViews, KeepsAHistory)
{
    view->loadURL(server.url("/one"));
    EXPECT_THAT(awaitEvents(), ElementsAre("start one", "finish one"));
    EXPECT_EQ(*view->displayedText(), "第一页");
    // There is no earlier page yet, so this must do nothing: the next events are those of "two"
    // alone.
    view->goBack();
    view->loadURL(server.url("/two"));
    EXPECT_THAT(awaitEvents(), ElementsAre("start two", "finish two"));

    view->goBack();
    EXPECT_THAT(awaitEvents(), ElementsAre("start one", "finish one"));
    EXPECT_TRUE(view->canGoForward() && !view->canGoBack());
    // Loading a new page after going back drops "two", the page that lay ahead.
    view->loadFile(data.write("local.html", "a file"));
    EXPECT_THAT(awaitEvents(), ElementsAre("start local.html", "finish local.html"));
    EXPECT_TRUE(view->canGoBack() && !view->canGoForward());
    data.write("local.html", "changed");
    view->reload();
    awaitEvents();
    EXPECT_EQ(*view->displayedText(), "changed");
}

TEST_F(WebViews, RoutesClickedLinks)
{
    view->setScalesPageToFit(true);
    show(R"(<style>body { margin: 0 } a { display: block; width: 1920px; height: 200px }</style>
            <a href="game:say=hi">a</a><a href="file:///etc/passwd">b</a><a href="forbidden">c</a><a href="two">d</a>)");
    // The page is 1920 wide and shown at half size, so each link is 100 high. A click at y = 490
    // is 50 below the top and hits the first link; the others follow in order.
    for (const float y : {490, 390, 290, 190})
        click({900, y});
    // The link to a file makes no event at all, and the refused one starts but never finishes.
    EXPECT_THAT(awaitEvents(4), ElementsAre("script game:say=hi", "start forbidden", "start two", "finish two"));
}

TEST_F(WebViews, FailedAndAbandonedLoadsLeaveThePageAsItWas)
{
    std::string deep;
    for (int i = 0; i < 2900; ++i)
        deep += "<div>";
    // A page nested 2900 deep must load, while twice that depth must fail below and leave this one
    // on display.
    show(deep + "kept");

    view->loadURL(server.url("/missing"));
    EXPECT_THAT(awaitEvents(), ElementsAre("start missing", "fail missing"));
    view->loadHTMLString(deep + deep, "deeper");
    EXPECT_THAT(awaitEvents(), ElementsAre("start deeper", "fail deeper"));
    view->loadHTMLString("stopped", "stopped");
    view->stopLoading();
    // These frames give a stopped load the chance to report an end, which it must not do.
    runFrames(3);
    EXPECT_THAT(awaitEvents(1), ElementsAre("start stopped"));
    EXPECT_EQ(*view->displayedText(), "kept");

    view->loadHTMLString("<img src=/stall><img src=/art/green.png>early words", server.url("/"));
    runFrames();
    // The words appear while the pictures are still on their way. No finish comes for this page,
    // because the next load abandons it.
    EXPECT_EQ(*view->displayedText(), "early words");
    view->loadHTMLString("too late", "late");
    runEmptyScene();
    // The view has just left with its scene and nodes are let go at the end of a frame. The wait
    // below, whose condition is never met, gives late answers 0.3 seconds to arrive, and none may
    // reach the callbacks.
    Scheduler::getInstance()->endFrame();
    waitUntil([] { return false; }, 0.3f);
    EXPECT_THAT(events, ElementsAre("start ", "start late"));
}
