/*
 * Runs the built launcher through a shell in a temporary folder and judges it by its exit status,
 * its two output streams and the files it leaves. Each run overwrites "in", "out" and "err", so a
 * test has to read them before it calls shell again.
 */
#include "platform/StringUtils.h"
#include "support/Paths.h"
#include "support/TempDir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

/// The real thing: Java, the library and the local server, as ./play starts them.
struct Launcher : testing::Test {
    support::TempDir folder;
    const std::string launch = "'" + support::buildDir() + "/launch' ";

    /// Runs a shell command in the folder, with no display, and answers its exit status.
    int shell(const std::string& command, std::string_view input = "") const
    {
        folder.write("in", input);
        // The parentheses make the redirections cover the whole command, even when it has several
        // parts. std::system returns a wait status, from which WEXITSTATUS takes the exit code.
        return WEXITSTATUS(std::system(fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR "
                                                   "SDL_VIDEODRIVER && ({}) <in >out 2>err",
                                                   folder.path(), command)
                                           .c_str()));
    }

    std::vector<std::string> lines(const std::string& file) const
    {
        auto all = vela2d::StringUtils::stovs(folder.read(file), "\n");
        // The newline that ends the output would otherwise count as one more, empty line.
        std::erase(all, "");
        return all;
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(folder.path() + '/' + name); }
};

} // namespace

TEST_F(Launcher, AnswersEachCommandAndNothingElseOnStandardOutput)
{
    // The C locale together with a folder name outside ASCII shows that paths do not depend on the
    // locale. The refused "dance" neither ends the run nor changes the exit status.
    ASSERT_EQ(shell("LC_ALL=C XDG_DATA_HOME=$PWD/存档 " + launch + "--headless --drive", "wait 1\ndance\nshot a.png"),
              0)
        << folder.read("err");
    EXPECT_THAT(lines("out"), ElementsAre(R"({"ok":true})", StartsWith(R"({"ok":false,)"), R"({"ok":true})"));
    EXPECT_THAT(lines("err"), Each(Not(testing::ContainsRegex("WARNING|Exception|cannot load"))));
    EXPECT_GT(folder.read("a.png").size(), 10'000u) << "the logo";
    EXPECT_TRUE(exists("存档/pelliquo/server/config/QXConfig.xml"));
}

TEST_F(Launcher, StartsNoServerForAGivenConfiguration)
{
    EXPECT_EQ(shell(launch + "--headless --drive --data d --config ."), 0) << folder.read("err");
    EXPECT_TRUE(exists("d/files"));
    EXPECT_FALSE(exists("d/server"));
}

TEST_F(Launcher, SaysInOneLineWhyItCannotStart)
{
    folder.write("busy/lock", "");
    // "in/side" cannot be created because shell has just written "in" as a plain file. In the next
    // case flock holds the lock on busy/lock for as long as the launcher runs.
    for (const auto& [command, reason] : std::vector<std::pair<std::string, std::string>>{
             {launch + "--fast", "--fast"},
             {launch + "--seed many", "--seed"},
             {launch + "--config nowhere", "nowhere"},
             {launch + "--headless --data in/side", "cannot write to the data folder"},
             {"flock busy/lock " + launch + "--headless --data busy", "another game"},
             {launch + "--data d", "no display"}}) {
        EXPECT_EQ(shell(command), 1) << command;
        EXPECT_THAT(lines("err"), ElementsAre(HasSubstr(reason))) << command;
        EXPECT_EQ(folder.read("out"), "");
    }
}

TEST_F(Launcher, TheLibraryExportsOnlyItsEntryPoints)
{
    ASSERT_EQ(shell("nm --dynamic --defined-only --just-symbols '" + support::buildDir() + "/libpelliquo.so'"), 0);
    // Each also passes on an empty list, so this line makes sure that nm has printed something.
    EXPECT_THAT(lines("out"), Contains("Java_com_qx_sysfunc_SysFunc_Register"));
    EXPECT_THAT(lines("out"), Each(testing::MatchesRegex("Java_.*|JNI_OnLoad|.*GameLogicObject|GetInterfaceVersion")));
}
