/*
 * Runs the server as a separate process on temporary folders and judges it from outside, by the
 * files it leaves, its exit status and what it does to a client's socket. A process has to be
 * started before setting() is called, since the configuration that it reads is written by that
 * run.
 */
#include "server/Listener.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <filesystem>
#include <regex>

namespace {

// Gives the text between the quotes after `key" value="`, or an empty string if the key is absent.
// The key goes into the pattern unescaped.
std::string setting(const support::TempDir& data, const std::string& file, const std::string& key)
{
    const std::string text = data.read("config/" + file);
    std::smatch found;
    std::regex_search(text, found, std::regex(key + R"re(" value="([^"]*))re"));
    return found.str(1);
}

} // namespace

TEST(ServerProgram, MakesPrivateKeysOnceForEachInstallation)
{
    const support::TempDir data;
    const support::TempDir otherData;
    // The temporary dies with this statement, so the first run is over before `again` starts on
    // the same folder.
    EXPECT_EQ(support::ServerProcess(data.path()).stop(), 0);
    const std::string key = setting(data, "Deployment.xml", "PACKET_KEY");
    EXPECT_EQ(key.size(), 64u);

    const support::ServerProcess again(data.path());
    const support::ServerProcess other(otherData.path());
    EXPECT_EQ(setting(data, "Deployment.xml", "PACKET_KEY"), key);
    EXPECT_NE(setting(otherData, "Deployment.xml", "PACKET_KEY"), key);

    using std::filesystem::perms;
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.path()))
        EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none) << file;
}

TEST(ServerProgram, HangsUpOnRubbishAndLivesOn)
{
    const support::TempDir data;
    support::ServerProcess process(data.path());
    // The second round shows that the process outlived the first client.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Socket client;
        ASSERT_TRUE(client.Init());
        ::fcntl(client.GetDescriptor(), F_SETFL, 0); // this one may wait
        ASSERT_EQ(client.Connect(server::kLoopback, std::stoi(setting(data, "QXConfig.xml", "GSL_PORT"))), 0);
        client.Send("GET / HTTP/1.1\r\n\r\n");
        std::array<char, 1> answer{};
        EXPECT_EQ(client.Recv(answer), 0);
    }
    EXPECT_EQ(process.stop(), 0);
}
