/*
 * Runs a program the way a test needs it: RunProgram builds argv and an environment in which the
 * caller's NAME=VALUE entries take the place of inherited ones, then spawns the program with
 * standard input from /dev/null, its output and errors in two unlinked temporary files, and
 * `folder` as its working folder. Once the program has ended, both files are read back from their
 * start. FindInPath walks the PATH variable separately, entry by entry.
 */
#include "program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern char** environ;

namespace tavorin::test {

namespace fs = std::filesystem;

namespace {

// Everything in the file behind `fd`, from its start; closes `fd`.
std::string ReadAndClose(int fd) {
    std::string text;
    ::lseek(fd, 0, SEEK_SET);
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, std::size_t(n));
    ::close(fd);
    return text;
}

// An unnamed temporary file open for reading and writing.
int TemporaryFile() {
    std::string name = (fs::temp_directory_path() / "tavorin-run-XXXXXX").string();
    int fd = ::mkstemp(name.data());
    // Unlinked at once, so the file has no name and disappears when its last descriptor closes.
    if (fd >= 0) ::unlink(name.c_str());
    return fd;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& arguments, const fs::path& folder,
                      const std::vector<std::string>& environment) {
    ProgramRun run;
    std::vector<std::string> words = arguments;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables = environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string_view text(*entry);
        bool replaced = std::any_of(environment.begin(), environment.end(), [&](auto& added) {
            // Matches on the name including its "=": "HOME=/x" replaces an inherited "HOME=…" but
            // leaves "HOMEDIR=…".
            return text.starts_with(std::string_view(added).substr(0, added.find('=') + 1));
        });
        if (!replaced) variables.emplace_back(text);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    int out = TemporaryFile();
    int err = TemporaryFile();
    if (out < 0 || err < 0) {
        run.err = std::string("cannot make a temporary file: ") + std::strerror(errno);
        if (out >= 0) ::close(out);
        if (err >= 0) ::close(err);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        ::close(out);
        ::close(err);
        run.err = "cannot start " + words[0] + ": " + std::strerror(error);
        return run;
    }
    int status = 0;
    // Retried when a signal interrupts the wait, so the status is always the child's own.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A program killed by SIGKILL (signal 9) reports 137.
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadAndClose(out);
    run.err = ReadAndClose(err);
    return run;
}

fs::path FindInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        std::size_t colon = rest.find(':');
        fs::path candidate = fs::path(rest.substr(0, colon)) / name;
        // The regular-file check keeps executable directories, which pass access(X_OK), from
        // matching.
        if (::access(candidate.c_str(), X_OK) == 0 && fs::is_regular_file(candidate))
            return candidate;
        // With no colon left, this entry was the last.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return {};
}

}  // namespace tavorin::test
