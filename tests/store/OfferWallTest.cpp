#include "store/CellIntegralWall.h"

#include "CellManager/Deployment.h"
#include "store/CellIntegralWallUI.h"
#include "support/Jvm.h"
#include "support/OnlineTest.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace quxanta;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

struct OfferWall : support::OnlineTest {
    std::vector<std::string> scripts;

    void SetUp() override
    {
        const std::string browser = data.write("browser", "#!/bin/sh\necho \"$@\" >\"$0.log\"\n");
        std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
        setenv("BROWSER", browser.c_str(), 1);
        support::startJvm(data.path(), data.path());
        support::registerSysFunc();
        UIManager::getInstance()->setSceneRoot(runEmptyScene());
        Tv::TvControl::getInstance()->CheckAllNodes(UIManager::getInstance()->getSceneRoot());
    }

    /// Answers the address that the page was loaded from.
    std::string open()
    {
        CellIntegralWallUI::getInstance()->start();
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
        const std::string script = scripts.empty() ? "" : scripts.back();
        const auto quote = script.find('"');
        return script.substr(quote + 1, script.find('"', quote + 1) - quote - 1);
    }

    static vela2d::WebView* page() { return dynamic_cast<vela2d::WebView*>(shown("WebView")); }

    static constexpr vela2d::Vec2 kOpen{345, 312}, kIsLocal{450, 312}, kDownload{345, 158}, kHadDownload{450, 158};
};

} // namespace

TEST_F(OfferWall, LogsInAndServesThePagesFourCommands)
{
    const std::string url = open();
    const std::string site = url.substr(0, url.find("/assist"));
    EXPECT_THAT(url,
                testing::MatchesRegex(Deployment::get("OFFER_WALL_URL") +
                                      "\\?oldgameid=1&numid=[1-9][0-9]*&devtype=0&devid=.{32,}&packname=Pelliquo"));
    shot("offer-wall");

    click(kOpen);
    EXPECT_TRUE(waitUntil([&] { return data.read("browser.log") == site + "/activity\n"; }));
    click(kIsLocal);
    click(kDownload);
    EXPECT_TRUE(waitUntil([&] { return data.read("install-requests.log").ends_with("/sample.apk\n"); }));
    EXPECT_THAT(data.read("sample.apk"), HasSubstr("sample"));
    click(kHadDownload);
    EXPECT_THAT(
        scripts,
        ElementsAre("onLocalApp(\"" + site + "/activity\", true);",
                    MatchesRegex(R"(onHadDownloadApp\("https://127\.0\.0\.1:[0-9]+/packages/sample", false\);)")));

    CellIntegralWallUI::getInstance()->exit();
    EXPECT_FALSE(shown("back"));
    CellIntegralWall::getInstance()->onWebViewOnJSCallback(nullptr, "localapp:islocal=too late");
    EXPECT_EQ(scripts.size(), 2u);
}

TEST_F(OfferWall, APageCannotBreakOutOfItsAnswer)
{
    open();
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
    EXPECT_TRUE(std::filesystem::exists(data.path() + "/nothing.apk"));
    EXPECT_EQ(data.read("install-requests.log"), "");
}

TEST_F(OfferWall, DownloadsOnlyOverHttpsAndOnlyForItsOwnPage)
{
    const std::string wall = open();
    const std::string sample = samplePackage();
    const auto download = [&](const std::string& address) {
        page()->loadURL("localapp:download=" + address);
        page()->loadURL("localapp:hadDownload=" + address);
        return scripts.back().ends_with("true);");
    };
    const std::string plain = "http" + sample.substr(sample.find(':'));
    EXPECT_FALSE(download(plain));
    EXPECT_FALSE(download("HTTP://127.0.0.1:1/upper"));

    bool loaded = false;
    page()->onDidFinishLoading = [&](auto*, const std::string&) { loaded = true; };
    for (const std::string& elsewhere : {"https" + wall.substr(wall.find(':')), std::string("http://127.0.0.1:1/")}) {
        loaded = false;
        page()->loadHTMLString("<a href='localapp:download=" + sample + "'>免费</a>", elsewhere);
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
        EXPECT_FALSE(download(sample)) << elsewhere;
    }
    page()->goBack();
    page()->goBack();
    EXPECT_TRUE(waitUntil([&] { return page()->getUrl() == wall; }));
    EXPECT_TRUE(download(sample)) << "the wall's own page, once more";
    EXPECT_TRUE(waitUntil([&] { return data.read("install-requests.log").ends_with("/sample.apk\n"); }));
    EXPECT_EQ(std::ranges::count(data.read("install-requests.log"), '\n'), 1) << "one install, and only that";
}

TEST_F(OfferWall, StaysClosedWhenTheLoginFails)
{
    server.stop();
    CellIntegralWallUI::getInstance()->start();
    EXPECT_TRUE(waitUntil([] { return shown("KW_MESSAGE_BOX_TITLE"); }));
    runFrames(5);
    EXPECT_FALSE(shown("back"));
}
