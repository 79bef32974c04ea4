#pragma once

// Runs another program (tavorin-cli, onsgmls) from a test and collects what it wrote.

#include <filesystem>
#include <string>
#include <vector>

namespace tavorin::test {

struct ProgramRun {
    // The exit status; 128 + the signal number when a signal ended the program; -1 when it
    // could not be started (err then says why).
    int exit = -1;
    std::string out;
    std::string err;
};

// Runs arguments[0] (a path, not looked up in PATH) with the other arguments, in `folder`,
// with standard input from /dev/null. `environment` holds NAME=VALUE entries that replace or
// add to the test's own environment. Waits for the program to end.
ProgramRun RunProgram(const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder,
                      const std::vector<std::string>& environment = {});

// The full path of `name` found in PATH, or empty when there is none.
std::filesystem::path FindInPath(const std::string& name);

}  // namespace tavorin::test
