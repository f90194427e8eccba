/*
 * Takes the self-update from the question on the title screen to the install request, with one
 * local web server on HTTPS and one on plain HTTP. The fixture starts the Java side and the
 * application and waits for the question; a test can then point the game at another address with
 * offer(), answer by keys, and read the message boxes, the downloaded files and the logs. The
 * package server holds back the second half of its package until finishSending(), so a download
 * can be examined while it runs.
 */
#include "scenes/CellUiDownload.h"

#include "app/PelliquoApplication.h"
#include "engine/files/KeyValueStore.h"
#include "engine/widgets/LoadingBar.h"
#include "game/GameData.h"
#include "support/Jvm.h"
#include "support/OnlineTest.h"
#include "support/WebServer.h"
#include "tv/TvControl.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace support;
using quxanta::CellUiDownload;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

/// Sends half of the package, and the rest when the test lets it, over HTTPS with the local server's certificate. Its
/// "/moved.apk" leads to the same package over plain HTTP, which nobody should fetch.
struct PackageServer {
    explicit PackageServer(const server::Certificate& certificate) : web(certificate)
    {
        // Answers properly and counts, so a request that should not come shows up as a number and
        // not merely as a failed connection.
        plain.Get("/v2.apk", [this](const httplib::Request&, httplib::Response& response) {
            ++plainRequests;
            response.set_content("from anybody", "text/plain");
        });
        plain.start();
        web.Get("/moved.apk", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(plain.url("/v2.apk"));
        });
        web.Get("/v2.apk", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            // The full length of 8 is announced at the start, so after the first 4 bytes the
            // client can work out 50 percent.
            response.set_content_provider(8, "text/plain", [this](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                // Blocks this handler's thread while the flag is false, and returns at once when
                // finishSending() has already been called.
                mayFinish.wait(false);
                return sink.write("done", 4);
            });
        });
        web.serve("/broken.zip", "no archive");
        web.start();
    }
    // A handler may still be waiting when a test ends early. It is released here, before the
    // members go, because a server cannot finish closing while one of its handlers is blocked.
    ~PackageServer() { finishSending(); }

    void finishSending()
    {
        // Set before the notification, since a woken wait() returns only if the value has changed.
        // The flag is not set back, so later requests get the whole package without a stop.
        mayFinish = true;
        mayFinish.notify_all();
    }

    // The counters and the flag stand before the servers because members are destroyed in reverse
    // order: a handler can still use them while its server closes.
    std::atomic<int> requests = 0;
    std::atomic<int> plainRequests = 0;
    std::atomic<bool> mayFinish = false;
    SecureWebServer web;
    WebServer plain;
};

/// The real game, on its title screen, with a server whose configuration offers its sample update.
struct SelfUpdate : OnlineTest {
    // The question needs both a version above the game's own and mode 1; with either one missing,
    // SetUp() would wait for the box in vain.
    SelfUpdate()
        : OnlineTest(
              {"--app-config", "Version=20000;Mode=1;UpdateDesc=花园里来了新朋友;AppUpdateURL={packages}/update.apk;"})
    {
    }

    void SetUp() override
    {
        // Both paths are the test's own data folder, so the downloads and the logs can be read
        // back through data.
        startJvm(data.path(), data.path());
        registerSysFunc();
        application->applicationDidFinishLaunching();
        ASSERT_TRUE(runUntil([] { return shown("KW_Hint"); }, 120));
        ASSERT_TRUE(showsBox("更新提示"));
    }

    static std::string focus() { return Tv::TvControl::getInstance()->getFocus()->getName(); }
    static bool showsBox(const std::string& title)
    {
        return waitUntil([&] { return textOf("KW_MESSAGE_BOX_TITLE") == title; });
    }
    static bool reachesHalf()
    {
        return waitUntil([] { return textOf("KW_DOWNLOAD_PROGRESS") == "50"; });
    }

    static void offer(const std::string& url) { GameData::getInstance()->downloadURL = url; }

    /// How often the plug-in was asked to install the package at that path.
    int installRequests(const std::string& package) const
    {
        // The tabs and the line end belong to the search text, so a longer path that merely begins
        // or ends like this one is not counted.
        const std::string request = "\tinstallApk\t" + package + "\n";
        const std::string log = data.read("install-requests.log");
        int count = 0;
        for (auto at = log.find(request); at != std::string::npos; at = log.find(request, at + 1))
            ++count;
        return count;
    }

    PackageServer packages{server::Certificate::in(serverData.path())};
    // Refers into packages and therefore has to be declared after it.
    SecureWebServer& web = packages.web;
    std::unique_ptr<vela2d::Application> application = createApplication();
    CellUiDownload& update = *CellUiDownload::getInstance();
};

} // namespace

TEST_F(SelfUpdate, TheServersSampleIsDownloadedAndHandedToThePlugin)
{
    EXPECT_EQ(textOf("KW_MESSAGE_BOX_MESSAGE"), "花园里来了新朋友");
    press(kEnter);
    ASSERT_TRUE(showsBox("下载成功"));
    EXPECT_THAT(data.read("update.apk"), HasSubstr("sample update"));
    press(kEnter);
    EXPECT_THAT(data.read("install-requests.log"), EndsWith(data.path() + "/update.apk\n"));
}

TEST_F(SelfUpdate, IsConfirmedDownloadedOnceAndHandedToThePlugin)
{
    offer(web.url("/v2.apk"));
    press({kEnter, kEnter});
    ASSERT_TRUE(reachesHalf());
    EXPECT_EQ(dynamic_cast<vela2d::LoadingBar&>(*shown("KW_DOWNLOAD_BAR")).getPercent(), 50);
    // Neither these keys nor the two direct calls below may close the progress box or begin
    // another download; the request count of 1 further down proves it.
    press({kEnter, kBack});
    EXPECT_EQ(textOf("KW_MESSAGE_BOX_TITLE"), "更新提示");
    update.startDownload();
    update.processAutoUpdate();
    runSeconds(0.5f);
    shot("update-progress");

    packages.finishSending();
    ASSERT_TRUE(showsBox("下载成功"));
    EXPECT_FALSE(shown("KW_DOWNLOAD_BAR"));
    EXPECT_EQ(data.read("v2.apk"), "halfdone");
    EXPECT_EQ(packages.requests, 1);

    // The installer may be turned down, so the box stays, and each OK asks for the package again while it is there.
    const std::string package = data.path() + "/v2.apk";
    for (const int asked : {1, 2}) {
        press(kEnter);
        EXPECT_EQ(installRequests(package), asked);
        EXPECT_EQ(textOf("KW_MESSAGE_BOX_TITLE"), "下载成功");
    }
    // With the file gone there is nothing to hand over, so OK tells of the failure and the count
    // of install requests stays at 2.
    std::filesystem::remove(package);
    press(kEnter);
    EXPECT_EQ(textOf("KW_MESSAGE_BOX_TITLE"), "安装失败");
    EXPECT_EQ(textOf("KW_MESSAGE_BOX_MESSAGE"), "没有找到下载的文件");
    EXPECT_EQ(installRequests(package), 2);

    // Written back by hand to show that the next processAutoUpdate() clears a leftover package
    // away.
    data.write("v2.apk", "halfdone");
    update.processAutoUpdate();
    EXPECT_FALSE(std::filesystem::exists(package));
}

TEST_F(SelfUpdate, APackageFromAnEarlierRunIsNotFetchedAgain)
{
    offer(web.url("/v2.apk"));
    data.write("v2.apk", "earlier");
    // The stored 1 and the file together stand for a finished download. The first Enter therefore
    // skips the fetching, and the second hands the package over.
    vela2d::KeyValueStore::getInstance()->setInteger("KW_DATA_DOWNLOADSUCCESS", 1);
    press({kEnter, kEnter});
    EXPECT_THAT(data.read("install-requests.log"), HasSubstr("/v2.apk"));
    EXPECT_EQ(packages.requests, 0);
}

TEST_F(SelfUpdate, EachFailureIsToldAndLeadsBackToTheQuestion)
{
    // A map runs through its keys in sorted order, so /broken.zip comes first and /v2.apk last,
    // whatever the order written here.
    for (const auto& [path, reason] : std::map<std::string, std::string>{{"/gone.apk", "下载超时请稍后再试"},
                                                                         {"/store.sqlite", "无法创建文件"},
                                                                         {"/broken.zip", "未知原因"},
                                                                         {"/v2.apk", "下载中断请稍后再试"}}) {
        offer(web.url(path));
        press(kEnter);
        // The server stops at half, so this download is still running when it is cancelled.
        if (path == "/v2.apk" && reachesHalf())
            GameData::getInstance()->downloadManager->cancel();
        ASSERT_TRUE(showsBox("下载报错啦")) << path;
        EXPECT_EQ(textOf("KW_MESSAGE_BOX_MESSAGE"), reason);
        EXPECT_THAT(data.read("analytics.log"), HasSubstr(reason));
        press(kEnter);
        // The question comes back within these two frames, and the next round needs it there to
        // confirm its address.
        runFrames(2);
        EXPECT_THAT(focus(), testing::StartsWith("更新提示"));
    }
    EXPECT_EQ(data.read("install-requests.log"), "");
}

TEST_F(SelfUpdate, APackageThatWouldNotComeOverHttpsIsRefused)
{
    vela2d::KeyValueStore& store = *vela2d::KeyValueStore::getInstance();

    const std::string redirected = web.url("/moved.apk");
    // The cases are plain HTTP, the same scheme in capitals, no scheme at all, and an HTTPS
    // address that redirects to plain HTTP. The two on port 1 do not point at the test's servers:
    // they must be refused for how they are written, not for a failed connection.
    for (const std::string& url : {packages.plain.url("/v2.apk"), std::string("HTTP://127.0.0.1:1/v2.apk"),
                                   std::string("127.0.0.1:1/v2.apk"), redirected}) {
        // The reason is the same in every round, so only what the log gained since this point
        // counts; an older entry would otherwise satisfy the check.
        const std::size_t reported = data.read("analytics.log").size();
        offer(url);
        press(kEnter);
        ASSERT_TRUE(showsBox("下载报错啦")) << url;
        EXPECT_EQ(textOf("KW_MESSAGE_BOX_MESSAGE"), "更新地址不安全") << url;
        EXPECT_THAT(data.read("analytics.log").substr(reported),
                    testing::AllOf(HasSubstr("\tevent\t80944\t更新失败\t"), HasSubstr("更新失败原因,更新地址不安全")))
            << url;
        // The redirect is seen only once the download has begun, so the empty stored path is
        // expected just for the addresses refused at the outset.
        if (url != redirected) {
            EXPECT_EQ(store.getString("KW_DATA_APKPATH"), "") << "nothing is stored as the update";
            runSeconds(0.5f); // for the box to open whole
            shot("update-refused");
        }
        press(kEnter);
        runFrames(2);
    }
    EXPECT_EQ(packages.plainRequests, 0);
    EXPECT_EQ(store.getInteger("KW_DATA_DOWNLOADSUCCESS"), 0);
    EXPECT_EQ(data.read("install-requests.log"), "");
}

TEST_F(SelfUpdate, AsksOnlyForANewerVersionInTheAskingMode)
{
    GameData& game = *GameData::getInstance();
    // Closes the question that SetUp() waited for; left open, it would make both checks below
    // fail.
    Tv::TvControl::onDialogCancel();
    // Each pair lacks one condition: the first has the asking mode but no newer version, the
    // second a newer version but not the mode.
    for (const auto& [version, mode] : {std::pair{game.appVersion, 1}, {game.appVersion + 1, 0}}) {
        game.configVersion = version;
        game.updateMode = mode;
        update.processAutoUpdate();
        EXPECT_FALSE(shown("KW_MESSAGE_BOX_TITLE")) << version;
    }
    // Each part after the first takes two decimal digits: 10203 is 1 * 10000 + 2 * 100 + 3.
    EXPECT_EQ(CellUiDownload::getStringVersionByIntVersion(10203), "1.2.3");
}
