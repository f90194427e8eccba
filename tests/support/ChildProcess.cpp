/*
 * Starts a program with its standard input and output on one end of a socket pair, and talks to it
 * in lines over the other. Closing our end is what tells the program to finish, so stop does that
 * first and then collects the status.
 */
#include "support/ChildProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace support {

ChildProcess::ChildProcess(std::vector<std::string> words) : program(words.at(0))
{
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps the program from inheriting our end, which would hold its own input open
    // for ever. The copies made by dup2 lack the flag and survive.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("no socket pair for " + program);
    streams.emplace(ends[0]);
    const Socket childsEnd(ends[1]);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    ::posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
}

void ChildProcess::writeLine(const std::string& line)
{
    streams->Send(line + '\n');
}

std::string ChildProcess::readLine()
{
    std::string line;
    // Byte by byte, so that nothing after the line break is taken from the next answer.
    for (std::array<char, 1> byte{}; streams->Recv(byte) > 0; line += byte[0])
        if (byte[0] == '\n')
            return line;
    throw std::runtime_error(program + " has ended");
}

int ChildProcess::stop()
{
    int status = 0;
    streams.reset();
    // The number is cleared as it is used, so a second stop, such as the destructor's, waits for
    // nothing and answers 0.
    if (pid > 0)
        ::waitpid(std::exchange(pid, 0), &status, 0);
    return status;
}

} // namespace support
