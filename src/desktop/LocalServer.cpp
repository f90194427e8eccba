/*
 * Runs the server as a child process and talks to it through two pipes. The constructor only
 * spawns it; awaitConfiguration then waits for its first line. Closing the pipe to its standard
 * input asks it to stop, and the end of its output shows that it has.
 */
#include "desktop/LocalServer.h"

#include "desktop/LineReader.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <csignal>

namespace desktop {
namespace {

constexpr std::chrono::seconds kTimeToStart{30};
constexpr std::chrono::seconds kTimeToStop{5};

// Both ends close on exec, so the server keeps only the copies made for its standard streams. If
// it inherited the writing end of its own input, that input would never end.
struct Pipe {
    Pipe()
    {
        std::array<int, 2> ends;
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot start the local server");
        reading = Descriptor(ends[0]);
        writing = Descriptor(ends[1]);
    }

    Descriptor reading;
    Descriptor writing;
};

} // namespace

LocalServer::LocalServer(const std::filesystem::path& program, std::filesystem::path stateFolder)
    : folder(std::move(stateFolder))
{
    Pipe toServer;
    Pipe fromServer;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, toServer.reading.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, fromServer.writing.get(), STDOUT_FILENO);

    // In a session of its own, so that Ctrl+C stops the game first and the last save still arrives.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const std::array<const char*, 4> arguments{program.c_str(), "--data", folder.c_str(), nullptr};
    // posix_spawn returns its error instead of setting errno.
    const int error =
        posix_spawn(&process, program.c_str(), &files, &attributes, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error)
        throw std::system_error(error, std::generic_category(), "cannot start " + program.string());
    // The ends that belong to the server close with the two pipes on return. Were its writing end
    // kept open here, its output would never seem to end.
    input = std::move(toServer.writing);
    output = std::move(fromServer.reading);
}

LocalServer::~LocalServer()
{
    // This has to come before the wait below, since it is what asks the server to stop.
    input = Descriptor();
    // Its output ends when it does; one that is still there after that long is stuck.
    for (LineReader reader(output.get()); reader.next(kTimeToStop);) {
    }
    // Until waitpid collects the process its number cannot be reused, so this cannot hit another
    // one, even if the server has already exited.
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

std::filesystem::path LocalServer::awaitConfiguration() const
{
    // Silence and an ended output both give no line, which is unequal to any text, so they throw
    // as well.
    if (LineReader(output.get()).next(kTimeToStart) != "ready")
        throw std::runtime_error("the local server did not start");
    return folder / "config";
}

} // namespace desktop
