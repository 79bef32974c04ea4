#include "cli/browser_launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace tavorin {

namespace {

// Why `child` failed if it ends within `wait`; empty when it succeeded or is still running.
std::string FailureWithin(pid_t child, std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        int status = 0;
        pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended < 0 && errno == EINTR) continue;
        if (ended == child) {
            if (WIFEXITED(status)) {
                if (WEXITSTATUS(status) == 0) return {};
                return "xdg-open failed with exit status " + std::to_string(WEXITSTATUS(status));
            }
            return "xdg-open was ended by signal " + std::to_string(WTERMSIG(status));
        }
        // Still running (or no longer ours to wait for): the browser is taken to be on its way.
        if (ended != 0 || Clock::now() >= deadline) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

std::string OpenInDefaultBrowser(std::string_view path, std::chrono::milliseconds failureWait) {
    std::string program = "xdg-open";
    std::string argument(path);
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return "cannot start xdg-open: " + std::string(std::strerror(error));
    return FailureWithin(child, failureWait);
}

}  // namespace tavorin
