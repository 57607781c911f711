/*
 * Runs a program to its end and returns what it printed, or throws with that text if it failed.
 * Output goes to a scratch file rather than a pipe, so the child can't stall on a full pipe while
 * we wait.
 */
#include "bake/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <system_error>

#include "bake/Files.h"

std::string runProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These pointers reach into command, which must stay unchanged until the program has started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const ScratchFolder scratch;
    const Path log = scratch / "log";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Comes after stdout is opened, so that both streams share one file and one write position.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw BakeError("can't start " + command[0], std::generic_category().message(error));

    int status = 0;
    // A status of 0 means a normal exit with code 0; death by a signal gives another value.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string printed = readFile(log);
    if (!succeeded) throw BakeError(command[0] + " failed", printed);
    return printed;
}
