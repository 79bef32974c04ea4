#include "cli/browser_launcher.h"

#include <spawn.h>
#include <sys/types.h>

#include <cstring>

extern char** environ;

namespace tavorin {

std::string OpenInDefaultBrowser(std::string_view path) {
    std::string program = "xdg-open";
    std::string argument(path);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) return "cannot start xdg-open: " + std::string(std::strerror(error));
    return {};
}

}  // namespace tavorin
