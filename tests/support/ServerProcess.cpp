#include "support/ServerProcess.h"

#include "support/Paths.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace support {

ServerProcess::ServerProcess(const std::string& dataFolder, const std::vector<std::string>& options)
    : config(dataFolder + "/config")
{
    std::vector<std::string> words{buildDir() + "/pelliquo-server", "--data", dataFolder};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("no socket pair for the local server");
    lifeline.emplace(ends[0]);
    Socket serversEnd(ends[1]);
    posix_spawn_file_actions_t streams;
    ::posix_spawn_file_actions_init(&streams);
    ::posix_spawn_file_actions_adddup2(&streams, ends[1], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
    ::posix_spawn(&pid, arguments[0], &streams, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&streams);
    serversEnd.Close();

    std::array<char, sizeof "ready"> line{};
    if (lifeline->Recv(line) <= 0)
        throw std::runtime_error("the local server did not start");
}

int ServerProcess::stop()
{
    int status = 0;
    lifeline.reset();
    if (pid > 0)
        ::waitpid(std::exchange(pid, 0), &status, 0);
    return status;
}

} // namespace support
