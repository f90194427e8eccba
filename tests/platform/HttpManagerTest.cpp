/*
 * Sends requests to a local web server and checks which answers come back, in what order and with
 * what text, then tests the text and address helpers. The callback set up in SetUp() appends each
 * answer's id, success and text to results. awaitResults() runs posted calls until enough have
 * come, after which the test compares the whole list.
 */
#include "platform/HttpManager.h"

#include "engine/files/FileUtils.h"
#include "engine/http/Transfer.h"
#include "support/Posted.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

using quxanta::HttpManager;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

struct HttpRequests : testing::Test {
    support::WebServer server;
    HttpManager& http = *HttpManager::getInstance();
    std::vector<std::tuple<int, bool, std::string>> results;

    void SetUp() override
    {
        server.serve("/page", "hello");
        server.serveHalf("/cut", 100, false);
        server.serveHalf("/stall", 100, true);
        // Slow enough for a later request to overtake it if the queue did not hold that one back.
        // Its status of 500 still counts as success, since the transfer itself went through.
        server.Get("/slow", [](const auto&, auto& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            response.status = 500;
            response.body = "sorry";
        });
        server.Get("/to-file", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        server.Post("/echo", [](const httplib::Request& request, auto& response) {
            response.body = request.get_header_value("Content-Type") + "|" +
                            request.get_header_value("Content-Length") + "|" + request.body;
        });
        server.start();
        http.addHttpCallBack(this, [this](int id, bool ok, const char* text) { results.emplace_back(id, ok, text); });
    }

    void awaitResults(std::size_t count)
    {
        ASSERT_TRUE(support::runPostedUntil([&] { return results.size() >= count; }));
    }
};

} // namespace

TEST_F(HttpRequests, QueuedOnesAnswerInOrderWhateverTheirStatus)
{
    const std::string form = "application/x-www-form-urlencoded; charset=utf-8";
    http.RequestGet(1, server.url("/slow"), false);
    // The text goes out as it is, without escaping: 金 takes 3 bytes and the other characters 6,
    // which gives the length of 9.
    http.RequestPost(-2, server.url("/echo"), "a=金&b= ", false);
    http.RequestPost(3, server.url("/echo"), "", false);
    awaitResults(3);
    EXPECT_THAT(results, ElementsAre(FieldsAre(1, true, "sorry"), FieldsAre(-2, true, form + "|9|a=金&b= "),
                                     FieldsAre(3, true, form + "|0|")));
}

TEST_F(HttpRequests, AnImmediateOneOvertakesTheQueue)
{
    // Blocks the queue, since this answer does not complete. The second request can be answered
    // only by not waiting in it.
    http.RequestGet(1, server.url("/stall"), false);
    http.RequestGet(2, server.url("/page"), true);
    awaitResults(1);
    EXPECT_THAT(results, ElementsAre(FieldsAre(2, true, "hello")));
}

TEST_F(HttpRequests, FailedTransfersAndOtherProtocolsReportAnError)
{
    // The file scheme is refused both when asked for directly and when a redirect leads to it. The
    // empty address must report an error as well, not stay unanswered.
    for (const std::string& url : {server.url("/cut"), server.url("/to-file"), std::string("file:///etc/passwd"),
                                   std::string("http://127.0.0.1:1/"), std::string()}) {
        results.clear();
        http.RequestGet(7, url, true);
        awaitResults(1);
        EXPECT_THAT(results, ElementsAre(FieldsAre(7, false, Not(IsEmpty())))) << url;
    }
}

TEST_F(HttpRequests, DirectDownloadsStayInTheWritableFolder)
{
    const support::TempDir folder;
    vela2d::FileUtils::getInstance()->setWritablePath(folder.path() + "/files");
    EXPECT_TRUE(http.DownLoadURLToLocal(server.url("/page"), "page.txt"));
    EXPECT_EQ(folder.read("files/page.txt"), "hello");
    // The name leads out of the writable folder to the one above it, so the check below reads
    // page.txt there and expects no text.
    EXPECT_FALSE(http.DownLoadURLToLocal(server.url("/page"), "../page.txt"));
    EXPECT_EQ(folder.read("page.txt"), "");
}

TEST(HttpManager, TextHelpers)
{
    // Swaps the case of letters rather than raising it: a becomes A, but X becomes x. Digits and
    // bytes beyond ASCII stay as they are.
    EXPECT_EQ(HttpManager::ToUpperCase("09afXz金"), "09AFxZ金");
    // The key's bytes are added in turn, starting over when used up: e + 1, m + 2 and p + 1 make
    // "foq", whose base64 is Zm9x.
    EXPECT_EQ(HttpManager::SecretKeyEncode("emp", "\x01\x02"), "Zm9x");
    EXPECT_EQ(HttpManager::SecretKeyEncode("foo", ""), "Zm9v");
}

TEST(WebAddresses, AreOfOneOriginOnlyWithTheSameSchemeHostAndPort)
{
    const auto origin = [](const std::string& url) { return vela2d::originOf(url); };
    // Scheme and host are compared without regard to case, and 443 equals no port at all, being
    // the default for https.
    EXPECT_EQ(origin("HTTPS://Wall.Example:443/a?b=c"), origin("https://wall.example/d"));
    for (const char* other : {"http://wall.example/", "https://wall.example:8443/", "https://other.example/"})
        EXPECT_NE(origin(other), origin("https://wall.example/")) << other;
    // Without both a scheme and a host there is no origin. Two empty optionals compare equal, so
    // code that compares origins has to make sure first that there is one.
    for (const char* none : {"", "wall.example/a", "127.0.0.1:1/a", "localapp:download=x", "//wall.example/"})
        EXPECT_EQ(origin(none), std::nullopt) << none;

    EXPECT_TRUE(vela2d::isHttps("HTTPS://wall.example/a.apk"));
    for (const char* insecure : {"http://wall.example/a.apk", "ftp://wall.example/a.apk", "wall.example/a.apk"})
        EXPECT_FALSE(vela2d::isHttps(insecure)) << insecure;
}
