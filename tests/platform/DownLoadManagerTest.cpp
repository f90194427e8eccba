/*
 * Downloads from a local web server into a temporary folder and checks the file, the progress and
 * the single ending that each download reports. The fixture is the delegate itself: percentages go
 * into percents, success and errors into endings. These calls are delivered while runPostedUntil()
 * runs, so a test decides when it hears of them. awaitEnding() then takes the ending out, which
 * leaves the list empty for the next download.
 */
#include "platform/DownLoadManager.h"

#include "engine/files/FileUtils.h"
#include "support/Posted.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>
#include <minizip/zip.h>

#include <sys/stat.h>

#include <filesystem>

using quxanta::DownLoadManager;
using enum DownLoadManager::ErrorCode;

namespace {

// Shares the endings list with the error codes, so it must not equal any of them.
constexpr int kSuccess = -1;

struct Downloads : testing::Test, quxanta::DownLoadManagerDelegateProtocol {
    support::TempDir folder;
    support::WebServer server;
    const std::string package = std::string(300'000, 'p');
    std::vector<int> percents;
    std::vector<int> endings;

    void onError(DownLoadManager*, DownLoadManager::ErrorCode code) override { endings.push_back(code); }
    void onProgress(DownLoadManager*, int percent) override { percents.push_back(percent); }
    void onSuccess(DownLoadManager*) override { endings.push_back(kSuccess); }

    void SetUp() override
    {
        vela2d::FileUtils::getInstance()->setWritablePath(folder.path() + "/files");
        // The contents are stored uncompressed, so "inside" can be found in the archive's bytes.
        // Changing its first letter breaks the checksum while the archive's structure stays whole.
        std::string damaged = zipOf({"a.txt"});
        damaged[damaged.find("inside")] = 'X';

        server.serve("/package", package);
        server.serve("/good", zipOf({"art/", "art/deep.xml", "top.xml", "later.xml"}));
        server.serve("/climbing", zipOf({"../escaped"}));
        server.serve("/absolute", zipOf({folder.path() + "/escaped"}));
        server.serve("/damaged", damaged);
        server.serveHalf("/cut", 1000, false);
        server.serveHalf("/stall", 4, true);
        // The redirect has a body of its own, which must not end up in the downloaded file.
        server.Get("/moved", [](const auto&, httplib::Response& response) {
            response.set_redirect("/package");
            response.body = "over there";
        });
        server.Get("/to-file", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        // A chunked answer gives no length, so there is nothing to work out a percentage from.
        server.Get("/unsized", [](const auto&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](auto, httplib::DataSink& sink) {
                sink.write("abc", 3);
                sink.done();
                return true;
            });
        });
        server.start();
    }

    /// An archive whose files are stored as they are, each saying "inside".
    std::string zipOf(const std::vector<std::string>& names) const
    {
        const zipFile archive = zipOpen((folder.path() + "/made.zip").c_str(), APPEND_STATUS_CREATE);
        for (const std::string& name : names) {
            // The last two zeros ask for storing without compression. Opening the next entry
            // closes the one before, and zipClose() closes the last. Names go in unchecked, which
            // lets a test make entries such as "../escaped".
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(archive, "inside", name.ends_with('/') ? 0 : 6);
        }
        zipClose(archive, nullptr);
        return folder.read("made.zip");
    }

    std::shared_ptr<DownLoadManager> start(const std::string& path, const std::string& name)
    {
        const auto download = DownLoadManager::create();
        download->setDelegate(this);
        download->start(server.url(path), name);
        return download;
    }

    int awaitEnding()
    {
        EXPECT_TRUE(support::runPostedUntil([this] { return !endings.empty(); }));
        EXPECT_EQ(endings.size(), 1u);
        // Empties the list while taking the ending. at() throws if none has come, where an index
        // would read past the end.
        return std::exchange(endings, {}).at(0);
    }
};

} // namespace

TEST_F(Downloads, ArriveWithRisingProgressThoughNobodyHoldsThem)
{
    const std::weak_ptr download = start("/moved", "new/folder/game.apk");
    // A start during a running download is ignored. If it took effect, the cut transfer would end
    // in an error instead of success.
    download.lock()->start(server.url("/cut"), "ignored.apk");
    EXPECT_EQ(awaitEnding(), kSuccess);
    EXPECT_TRUE(folder.read("files/new/folder/game.apk") == package);
    EXPECT_TRUE(download.expired());
    ASSERT_FALSE(percents.empty());
    // Looks for a neighbouring pair where the first is equal or greater, so finding none means
    // strictly rising; 20, 20 would already fail.
    EXPECT_EQ(std::ranges::adjacent_find(percents, std::greater_equal()), percents.end());
    EXPECT_EQ(percents.back(), 100);

    percents.clear();
    start("/unsized", "abc.txt");
    EXPECT_EQ(awaitEnding(), kSuccess);
    EXPECT_THAT(percents, testing::IsEmpty());
}

TEST_F(Downloads, ArchivesAreUnpackedBesideThemselves)
{
    // New folders ask for 0777, and 0777 without 027 is 0750. The mask belongs to the whole
    // process, so it is put back below, and that same call shows that the download did not change
    // it.
    constexpr mode_t kOwnMask = 027;
    const mode_t before = ::umask(kOwnMask);
    const auto download = start("/good", "packs/one.zip.1");
    EXPECT_EQ(awaitEnding(), kSuccess);
    EXPECT_EQ(::umask(before), kOwnMask);
    for (const char* made : {"/files/packs", "/files/packs/art"})
        EXPECT_EQ(std::filesystem::status(folder.path() + made).permissions(), std::filesystem::perms{0750}) << made;
    EXPECT_EQ(folder.read("files/packs/art/deep.xml"), "inside");
    // deep.xml comes earlier in the archive but lies in a folder, and later.xml comes second, so
    // the first XML file at the top is the one named.
    EXPECT_EQ(download->getZipXmlName(), "top.xml");
    download->deleteLocalZip();
    EXPECT_FALSE(std::filesystem::exists(download->getStoragePath()));
}

TEST_F(Downloads, EachFaultEndsInItsError)
{
    folder.write("files/store.sqlite", "the player's own");
    // /dev/full can be opened but refuses every write, so this fails as a transfer and not as
    // creating the file.
    std::filesystem::create_symlink("/dev/full", folder.path() + "/files/full.apk");
    // The climbing and absolute names, both of downloads and of archive entries, lead to the same
    // "escaped" beside the files folder, so one check after the loop covers them.
    // "a/../../escaped" goes into a, back to files, and then out of it.
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {"/missing", "a.apk", DOWNLOAD_TRANSFER_FAILED},
        {"/cut", "a.apk", DOWNLOAD_TRANSFER_FAILED},
        {"/stall", "a.apk", DOWNLOAD_TRANSFER_FAILED},
        {"/to-file", "a.apk", DOWNLOAD_TRANSFER_FAILED},
        {"/unsized", "full.apk", DOWNLOAD_TRANSFER_FAILED},
        {"/package", "", DOWNLOAD_CREATE_FILE_FAILED},
        {"/package", "a/../../escaped", DOWNLOAD_CREATE_FILE_FAILED},
        {"/package", folder.path() + "/escaped", DOWNLOAD_CREATE_FILE_FAILED},
        {"/package", "./store.sqlite", DOWNLOAD_CREATE_FILE_FAILED},
        {"/package", "device.key", DOWNLOAD_CREATE_FILE_FAILED},
        {"/package", "a.zip", DOWNLOAD_UNCOMPRESS_FAILED},
        {"/damaged", "a.zip", DOWNLOAD_UNCOMPRESS_FAILED},
        {"/climbing", "a.zip", DOWNLOAD_UNCOMPRESS_FAILED},
        {"/absolute", "packs/a.zip", DOWNLOAD_UNCOMPRESS_FAILED},
    };
    for (const auto& [path, name, error] : cases) {
        start(path, name);
        EXPECT_EQ(awaitEnding(), error) << path << " as " << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/escaped"));
    EXPECT_EQ(folder.read("files/store.sqlite"), "the player's own");
}

TEST_F(Downloads, ACancelIsNeverDroppedAndResumeStartsAfresh)
{
    const auto stalled = start("/stall", "a.apk");
    ASSERT_TRUE(support::runPostedUntil([this] { return !percents.empty(); }));
    stalled->cancel();
    EXPECT_EQ(awaitEnding(), DOWNLOAD_INTERRUPTED);

    const auto download = start("/package", "b.apk");
    // Waits for the whole file without running posted calls, so the cancel comes after the last
    // byte but before an ending is delivered. It must still end as interrupted.
    while (folder.read("files/b.apk").size() < package.size())
        std::this_thread::yield();
    download->cancel();
    EXPECT_EQ(awaitEnding(), DOWNLOAD_INTERRUPTED);
    download->resume();
    EXPECT_EQ(awaitEnding(), kSuccess);
    EXPECT_TRUE(folder.read("files/b.apk") == package);
}

TEST_F(Downloads, QuittingInTheMiddleOfOneIsSafe)
{
    // This style runs the test afresh in a new process. A plain fork would copy only the calling
    // thread, without those of the server and the download.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quitMidway = [this] {
        start("/stall", "a.apk");
        support::runPostedUntil([this] { return !percents.empty(); });
        // std::exit() does not destroy the fixture, so its folder has to be removed by hand.
        std::filesystem::remove_all(folder.path());
        std::exit(0);
    };
    EXPECT_EXIT(quitMidway(), testing::ExitedWithCode(0), "");
}
