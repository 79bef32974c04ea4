// The journal of an export under way: the names it notes are in the file even when the process
// is killed, the next journal goes on after them, and the next export removes the files that a
// killed one made and it does not make.

#include "html/site_journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "html/site_files.h"
#include "html/site_manifest.h"
#include "test_files.h"

namespace tavorin {
namespace {

namespace fs = std::filesystem;

using SiteJournalTest = testing::TempFolderTest;
using SiteFilesTest = testing::TempFolderTest;

// Runs `work` in a child process, which must end by killing itself (KillNow) while its objects
// are alive, as an export is killed when the user stops the program: nothing is cleaned up or
// flushed on the way out.
void KillNow() {
    ::raise(SIGKILL);
}

void RunAndKill(const std::function<void()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// The names a reader of the journal at `path` takes from it.
std::vector<std::string> NamesIn(const std::string& path) {
    std::string text;
    EXPECT_EQ(ReadListFile(path, text), ListFile::kRead);
    std::vector<std::string> names;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = NextLine(rest);
        if (IsSitePath(line)) {
            names.emplace_back(line);
        }
    }
    return names;
}

TEST_F(SiteJournalTest, NamesOutliveAKilledProcessAndTheNextJournalGoesOnAfterThem) {
    const std::string path = PathOf("site/.tavorin-files.journal");
    RunAndKill([&] {
        SiteJournal journal(path);
        journal.Append("surnames.htm");
        journal.Append("people/p0000001.htm");
        KillNow();
    });
    EXPECT_EQ(NamesIn(path), (std::vector<std::string>{"surnames.htm", "people/p0000001.htm"}));

    RunAndKill([&] {
        SiteJournal journal(path);
        journal.Append("people/p0000002.htm");
        KillNow();
    });
    // A name cut short by a kill (its file was never made) is written over.
    std::ofstream(path, std::ios::app) << "people/p00";
    {
        SiteJournal journal(path);
        journal.Append("index/x0000001.htm");
    }
    EXPECT_EQ(NamesIn(path),
              (std::vector<std::string>{"surnames.htm", "people/p0000001.htm",
                                        "people/p0000002.htm", "index/x0000001.htm"}));

    SiteJournal journal(path);
    journal.Remove();
    EXPECT_FALSE(Exists(path));
}

TEST_F(SiteJournalTest, JournalThatCannotBeMadeLetsTheExportGoOn) {
    std::ofstream(PathOf("file")) << "in the way";
    SiteJournal journal(PathOf("file/.tavorin-files.journal"));
    EXPECT_NO_THROW(journal.Append("surnames.htm"));
    EXPECT_NO_THROW(journal.Append("people/p0000001.htm"));
    EXPECT_EQ(ReadFile(PathOf("file")), "in the way");
}

TEST_F(SiteFilesTest, NextExportRemovesWhatAKilledOneMadeAndKeepsTheUsersFiles) {
    const std::string site = PathOf("site") + "/";
    {
        SiteFiles files(site);
        files.Commit(site + "surnames.htm", "surnames 1");
        std::vector<std::string> warnings;
        files.Finish(warnings);
        EXPECT_EQ(warnings, std::vector<std::string>{});
    }
    std::ofstream(site + "mine.htm") << "the user's own page";
    RunAndKill([&] {
        SiteFiles files(site);
        files.Commit(site + "surnames.htm", "surnames 2");
        files.Commit(site + "people/p0000001.htm", "person 1");
        files.Commit(site + "people/p0000002.htm", "person 2");
        KillNow();
    });
    // The killed export's files are whole.
    EXPECT_EQ(ReadFile(site + "surnames.htm"), "surnames 2");
    EXPECT_EQ(ReadFile(site + "people/p0000002.htm"), "person 2");

    SiteFiles files(site);
    files.Commit(site + "surnames.htm", "surnames 3");
    files.Commit(site + "people/p0000001.htm", "person 1");
    std::vector<std::string> warnings;
    files.Finish(warnings);
    EXPECT_EQ(warnings, std::vector<std::string>{});

    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(site)) {
        left.push_back(fs::relative(entry.path(), site).string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".tavorin-files", "mine.htm", "people",
                                              "people/p0000001.htm", "surnames.htm"}));
    EXPECT_EQ(files.Changes().removed, 1u);
}

}  // namespace
}  // namespace tavorin
