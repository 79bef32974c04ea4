#include "cli/browser_launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace tavorin {

std::string OpenInDefaultBrowser(std::string_view path) {
    std::string program = "xdg-open";
    std::string argument(path);
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The launcher's chatter stays off standard output, which belongs to the summary; its
    // error messages still reach the user on standard error.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return "cannot start xdg-open: " + std::string(std::strerror(error));
    return {};
}

}  // namespace tavorin
