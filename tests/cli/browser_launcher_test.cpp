#include "cli/browser_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace tavorin {
namespace {

namespace fs = std::filesystem;

// Puts a stand-in xdg-open, which records its arguments, first on PATH for one test.
class BrowserLauncher : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("tavorin-browser-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "bin");
        record_ = folder_ / "arguments";
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
    }
    void TearDown() override {
        ::setenv("PATH", savedPath_.c_str(), 1);
        fs::remove_all(folder_);
    }
    // The stand-in records its arguments, then runs `ending` (shell commands).
    void InstallStandIn(const std::string& ending = "") {
        fs::path script = folder_ / "bin" / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record_.string()
                              << ".tmp'\nmv '" << record_.string() << ".tmp' '" << record_.string()
                              << "'\n"
                              << ending << "\n";
        fs::permissions(script, fs::perms::owner_all);
        ::setenv("PATH", ((folder_ / "bin").string() + ":" + savedPath_).c_str(), 1);
    }
    // What the stand-in recorded, once it has run (it runs on its own after the launch).
    std::string Recorded() {
        for (int i = 0; i < 500 && !fs::exists(record_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
    fs::path record_;
    std::string savedPath_;
};

TEST_F(BrowserLauncher, PassesThePathAsOneArgumentWithoutAShell) {
    InstallStandIn();
    std::string path = (folder_ / "my site; $(touch pwned) `x`" / "surnames.htm").string();
    EXPECT_EQ(OpenInDefaultBrowser(path), "");
    EXPECT_EQ(Recorded(), "1\n" + path + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(folder_ / "pwned"));
}

TEST_F(BrowserLauncher, ReportsAMissingXdgOpen) {
    ::setenv("PATH", (folder_ / "bin").c_str(), 1);
    EXPECT_EQ(OpenInDefaultBrowser("/tmp/surnames.htm"),
              "cannot start xdg-open: No such file or directory");
}

TEST_F(BrowserLauncher, ReportsAnXdgOpenThatFailsAtOnce) {
    // What xdg-open does when it finds no browser.
    InstallStandIn("exit 3");
    EXPECT_EQ(OpenInDefaultBrowser("/tmp/surnames.htm"), "xdg-open failed with exit status 3");
    InstallStandIn("kill -TERM $$");
    EXPECT_EQ(OpenInDefaultBrowser("/tmp/surnames.htm"), "xdg-open was ended by signal 15");
}

TEST_F(BrowserLauncher, AnXdgOpenStillRunningAfterTheWaitHasOpenedThePage) {
    // Some browsers keep xdg-open running as long as they show the page.
    fs::path pidFile = folder_ / "pid";
    fs::path done = folder_ / "done";
    InstallStandIn("echo $$ > '" + pidFile.string() + "'; sleep 60; touch '" + done.string() + "'");
    EXPECT_EQ(OpenInDefaultBrowser("/tmp/surnames.htm", std::chrono::milliseconds(200)), "");
    // It returned while the stand-in was still running.
    EXPECT_FALSE(fs::exists(done));
    pid_t standIn = 0;
    std::ifstream(pidFile) >> standIn;
    if (standIn > 0) ::kill(standIn, SIGKILL);
}

}  // namespace
}  // namespace tavorin
