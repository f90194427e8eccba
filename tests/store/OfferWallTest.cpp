/*
 * Drives the offer wall's page inside the running game. open() brings the page up and hooks it;
 * the page gives commands by going to `localapp:` addresses, and the game answers by running
 * JavaScript, which the hook collects in `scripts` in order. What a command did outside the page
 * shows in the data folder: browser.log, the downloaded package and install-requests.log. An
 * answer about a download holds for the moment of asking, so a test asks again when it needs the
 * present state.
 */
#include "store/CellIntegralWall.h"

#include "CellManager/Deployment.h"
#include "store/CellIntegralWallUI.h"
#include "support/Jvm.h"
#include "support/OnlineTest.h"
#include "support/WebServer.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

using namespace quxanta;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

struct OfferWall : support::OnlineTest {
    std::vector<std::string> scripts;
    /// A stand-in for a wall that a deployment has put at a plain HTTP address.
    support::WebServer plainWall;

    void SetUp() override
    {
        plainWall.serve(kWallPath, "<p>应用推荐</p>");
        plainWall.start(); // before the virtual machine, which must not see a signal's handler change
        // Stands in for the browser: it writes its arguments to browser.log beside itself, where a
        // test can read the address that was opened.
        const std::string browser = data.write("browser", "#!/bin/sh\necho \"$@\" >\"$0.log\"\n");
        std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
        setenv("BROWSER", browser.c_str(), 1);
        support::startJvm(data.path(), data.path());
        support::registerSysFunc();
        UIManager::getInstance()->setSceneRoot(runEmptyScene());
        Tv::TvControl::getInstance()->CheckAllNodes(UIManager::getInstance()->getSceneRoot());
    }

    /// Opens the wall as the game does, or at `address`, and answers the address that the page was loaded from.
    std::string open(const std::optional<std::string>& address = std::nullopt)
    {
        address ? CellIntegralWall::getInstance()->start(*address) : CellIntegralWallUI::getInstance()->start();
        std::string url;
        EXPECT_TRUE(waitUntil([] { return page(); }));
        page()->onEvaluateJS = [this](auto*, const std::string& script) { scripts.push_back(script); };
        page()->onDidFinishLoading = [&](auto*, const std::string& loaded) { url = loaded; };
        EXPECT_TRUE(waitUntil([&] { return !url.empty(); }));
        return url;
    }

    /// Where the wall's sample package is, as its page tells.
    std::string samplePackage()
    {
        click(kHadDownload);
        // Takes the text between the first two quotes of the last answer: `onHadDownloadApp("X",
        // false);` gives X. With no script yet, `quote` is npos, the sums wrap round and the
        // result is empty.
        const std::string script = scripts.empty() ? "" : scripts.back();
        const auto quote = script.find('"');
        return script.substr(quote + 1, script.find('"', quote + 1) - quote - 1);
    }

    /// Whether the page that is shown has a download running after asking for one.
    bool asksToDownload(const std::string& address)
    {
        page()->loadURL("localapp:download=" + address);
        // The download command gets no answer of its own, so the state is asked for separately;
        // the last argument of that answer tells whether a download is running.
        page()->loadURL("localapp:hadDownload=" + address);
        return scripts.back().ends_with("true);");
    }

    static vela2d::WebView* page() { return dynamic_cast<vela2d::WebView*>(shown("WebView")); }

    static constexpr const char* kWallPath = "/assist/wx_scorewall/public/";

    // Points on the buttons of the sample page; they have to follow any change to its layout.
    static constexpr vela2d::Vec2 kOpen{345, 312}, kIsLocal{450, 312}, kDownload{345, 158}, kHadDownload{450, 158};
};

} // namespace

TEST_F(OfferWall, LogsInAndServesThePagesFourCommands)
{
    const std::string url = open();
    EXPECT_THAT(url, StartsWith("https://"));
    // A numid that starts with 1 to 9 shows that the login came before the page. The base address
    // goes into the pattern unescaped.
    EXPECT_THAT(url,
                testing::MatchesRegex(Deployment::get("OFFER_WALL_URL") +
                                      "\\?oldgameid=1&numid=[1-9][0-9]*&devtype=0&devid=.{32,}&packname=Pelliquo"));
    shot("offer-wall");

    click(kOpen);
    std::string activity;
    // The newline is the last thing that the browser script writes, so the address is complete
    // once it is there.
    ASSERT_TRUE(waitUntil([&] { return (activity = data.read("browser.log")).ends_with('\n'); }));
    activity.pop_back();
    EXPECT_THAT(activity, MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+/activity)")) << "plain, for a browser";
    click(kIsLocal);
    click(kDownload);
    // The install request follows the finished download; waiting for it is what lets the last
    // answer below say `false`.
    EXPECT_TRUE(waitUntil([&] { return data.read("install-requests.log").ends_with("/sample.apk\n"); }));
    EXPECT_THAT(data.read("sample.apk"), HasSubstr("sample"));
    click(kHadDownload);
    EXPECT_THAT(
        scripts,
        ElementsAre("onLocalApp(\"" + activity + "\", true);",
                    MatchesRegex(R"(onHadDownloadApp\("https://127\.0\.0\.1:[0-9]+/packages/sample", false\);)")));

    CellIntegralWallUI::getInstance()->exit();
    EXPECT_FALSE(shown("back"));
    // A callback that arrives after the wall has closed, and without a view, has to be dropped.
    CellIntegralWall::getInstance()->onWebViewOnJSCallback(nullptr, "localapp:islocal=too late");
    EXPECT_EQ(scripts.size(), 2u);
}

TEST_F(OfferWall, APageCannotBreakOutOfItsAnswer)
{
    open();
    // The third request tries to close the string and call steal(). Quote, backslash, newline and
    // U+2028, which JavaScript may take for a line end, come back escaped. That request and the
    // two hadDownload ones are answered; the other four leave no script.
    for (const char* request : {"islocal", "dance=1", "open=\");steal(\\\n\u2028", "download=", "hadDownload=",
                                "download=https://127.0.0.1:1/nothing", "hadDownload=https://127.0.0.1:1/nothing"})
        page()->loadURL(std::string("localapp:") + request);
    EXPECT_THAT(std::exchange(scripts, {}),
                ElementsAre(R"(onLocalApp("\");steal(\\\n\u2028", false);)", R"(onHadDownloadApp("", false);)",
                            R"(onHadDownloadApp("https://127.0.0.1:1/nothing", true);)"));

    EXPECT_TRUE(waitUntil([&] {
        page()->loadURL("localapp:hadDownload=https://127.0.0.1:1/nothing");
        return scripts.back().ends_with("false);");
    }));
    // The failed download leaves its file, but no install is asked for.
    EXPECT_TRUE(std::filesystem::exists(data.path() + "/nothing.apk"));
    EXPECT_EQ(data.read("install-requests.log"), "");
}

TEST_F(OfferWall, DownloadsOnlyOverHttpsAndOnlyForItsOwnPage)
{
    const std::string wall = open();
    const std::string sample = samplePackage();
    const std::string plain = "http" + sample.substr(sample.find(':'));
    EXPECT_FALSE(asksToDownload(plain));
    // Scheme names ignore case, so capitals must not get past the check either.
    EXPECT_FALSE(asksToDownload("HTTP://127.0.0.1:1/upper"));

    bool loaded = false;
    page()->onDidFinishLoading = [&](auto*, const std::string&) { loaded = true; };
    // The same path over HTTP, then another address altogether: the package's address is a good
    // one in both rounds, and it is the page asking for it that is wrong.
    for (const std::string& elsewhere : {"http" + wall.substr(wall.find(':')), std::string("http://127.0.0.1:1/")}) {
        loaded = false;
        page()->loadHTMLString("<a href='localapp:download=" + sample + "'>免费</a>", elsewhere);
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
        EXPECT_FALSE(asksToDownload(sample)) << elsewhere;
    }
    // One step back for each of the two pages loaded above.
    page()->goBack();
    page()->goBack();
    EXPECT_TRUE(waitUntil([&] { return page()->getUrl() == wall; }));
    EXPECT_TRUE(asksToDownload(sample)) << "the wall's own page, once more";
    EXPECT_TRUE(waitUntil([&] { return data.read("install-requests.log").ends_with("/sample.apk\n"); }));
    EXPECT_EQ(std::ranges::count(data.read("install-requests.log"), '\n'), 1) << "one install, and only that";
}

TEST_F(OfferWall, AWallAtAPlainAddressDownloadsNothingAndSaysWhy)
{
    open();
    const std::string sample = samplePackage();
    // The sample's address is learned on the HTTPS page first, so what is refused here is the page
    // and not the address of the download.
    open(plainWall.url(kWallPath));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(asksToDownload(sample));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("OFFER_WALL_URL"));
    EXPECT_FALSE(std::filesystem::exists(data.path() + "/sample.apk"));

    open();
    EXPECT_TRUE(asksToDownload(sample)) << "the wall at its HTTPS address";
    EXPECT_TRUE(waitUntil([&] { return data.read("install-requests.log").ends_with("/sample.apk\n"); }));
    EXPECT_EQ(std::ranges::count(data.read("install-requests.log"), '\n'), 1);
}

TEST_F(OfferWall, StaysClosedWhenTheLoginFails)
{
    // Without the server the login cannot succeed. The extra frames below give a wall that opens
    // wrongly the time to show.
    server.stop();
    CellIntegralWallUI::getInstance()->start();
    EXPECT_TRUE(waitUntil([] { return shown("KW_MESSAGE_BOX_TITLE"); }));
    runFrames(5);
    EXPECT_FALSE(shown("back"));
}
