// Exporting again into the folder of an earlier export: only the files whose bytes changed are
// written, the files the new export no longer makes are removed, the user's own files stay, and
// an export that fails or is killed part way leaves whole pages that the next export puts right.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../settings/gendex_guard.h"
#include "../settings/partition_guard.h"
#include "fake_window_manager.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "html/index_pages.h"
#include "html/site_manifest.h"
#include "services/string_setter.h"
#include "settings/export_options.h"
#include "settings/export_result.h"
#include "test_files.h"

namespace tavorin {
namespace {

namespace fs = std::filesystem;

// `count` people; every third has a note (which names `noteVariant`) and the people come in
// families of father, mother and child, so that notes and chart pages are written.
std::string TreeRecords(int count, const std::string& noteVariant) {
    std::string records = "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= count; ++i) {
        records += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Given" + std::to_string(i) +
                   " /Name" + std::to_string(i % 7) + "/\n";
        if (i % 3 == 0) {
            records += "1 NOTE Note of " + std::to_string(i) + " " + noteVariant + "\n";
        }
    }
    for (int f = 0; 3 * f + 3 <= count; ++f) {
        records += "0 @F" + std::to_string(f) + "@ FAM\n1 HUSB @I" + std::to_string(3 * f + 1) +
                   "@\n1 WIFE @I" + std::to_string(3 * f + 2) + "@\n1 CHIL @I" +
                   std::to_string(3 * f + 3) + "@\n";
    }
    return records + "0 TRLR\n";
}

struct FileState {
    std::string bytes;
    std::int64_t modified = 0;  // nanoseconds
    bool operator==(const FileState&) const = default;
};

class Reexport : public testing::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        options.IncludeNotes = true;
        options.IncludeAncestorChart = true;
        options.SeparateAncestorChart = true;
        options.NumAncestorGenerations = 3;
        options.IncludeDescendentChart = true;
        options.SeparateDescendentChart = true;
        options.NumDescendentGenerations = 3;
    }

    // A tree read from `records`, a whole GEDCOM file.
    std::unique_ptr<FamilyTree> Tree(const std::string& records) {
        const std::string path = PathOf("tree.ged");
        std::ofstream(path, std::ios::binary) << records;
        auto tree = std::make_unique<FamilyTree>(WriteSite);
        std::string error;
        TemplateStringSetter errorSink(error);
        EXPECT_TRUE(tree->Import(path, windowManager, 0, errorSink)) << error;
        return tree;
    }

    ExportResult ExportInto(FamilyTree& tree, const std::string& folder) {
        options.Folder = PathOf(folder);
        // Index rows alternate between plain and bold across exports; start each alike.
        SetIndexBoldToggle(false);
        return tree.Export(options, windowManager);
    }

    // Every file below `folder` but the export's list, by relative path.
    std::map<std::string, FileState> Files(const std::string& folder) const {
        std::map<std::string, FileState> files;
        const fs::path root = root_ / folder;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().filename() == kSiteManifestName) {
                continue;
            }
            struct stat status {};
            ::stat(entry.path().c_str(), &status);
            files[fs::relative(entry.path(), root).string()] =
                FileState{ReadFile(entry.path().string()),
                          status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
        }
        return files;
    }

    static std::map<std::string, std::string> Bytes(const std::map<std::string, FileState>& files) {
        std::map<std::string, std::string> bytes;
        for (const auto& [name, state] : files) bytes[name] = state.bytes;
        return bytes;
    }

    // The files whose modification time differs between two looks at the same folder.
    static std::set<std::string> Touched(const std::map<std::string, FileState>& before,
                                         const std::map<std::string, FileState>& after) {
        std::set<std::string> touched;
        for (const auto& [name, state] : after) {
            auto old = before.find(name);
            if (old == before.end() || old->second.modified != state.modified) touched.insert(name);
        }
        return touched;
    }

    testing::PartitionGuard partition{2, 4, 2, false};
    testing::GendexGuard gendex{true, ",", false};
    testing::FakeWindowManager windowManager;
    ExportOptions options;
};

TEST_F(Reexport, SameTreeAgainWritesOnlyTheDatedSurnameList) {
    auto tree = Tree(TreeRecords(30, "a"));
    const ExportResult first = ExportInto(*tree, "site");
    EXPECT_EQ(first.changes.unchanged, 0u);
    EXPECT_EQ(first.changes.removed, 0u);
    const auto before = Files("site");
    EXPECT_EQ(first.changes.written, before.size());
    EXPECT_GT(before.size(), 30u);

    // Another day: only the banner of the surname list differs.
    windowManager.banner = "<H3>Created 2 March 2026</H3>\n";
    const ExportResult second = ExportInto(*tree, "site");
    const auto after = Files("site");
    EXPECT_EQ(Touched(before, after), std::set<std::string>{"surnames.htm"});
    EXPECT_NE(after.at("surnames.htm").bytes.find("2 March 2026"), std::string::npos);
    EXPECT_EQ(second.changes.written, 1u);
    EXPECT_EQ(second.changes.unchanged, before.size() - 1);
    EXPECT_EQ(second.changes.removed, 0u);
    EXPECT_EQ(DescribeSiteChanges(second.changes),
              "Pages: 1 written, " + std::to_string(before.size() - 1) + " unchanged, 0 removed");

    // The same day again: nothing at all is written.
    const ExportResult third = ExportInto(*tree, "site");
    EXPECT_EQ(third.changes.written, 0u);
    EXPECT_EQ(Files("site"), after);
}

TEST_F(Reexport, SmallerTreeAfterLargerLeavesNothingOfTheFirstAndKeepsTheUsersFiles) {
    auto large = Tree(TreeRecords(40, "a"));
    ExportInto(*large, "site");
    const auto largeFiles = Files("site");
    // The user's own files, beside the pages and among them.
    std::ofstream(PathOf("site/index.html")) << "my home page";
    fs::create_directories(PathOf("site/pictures"));
    std::ofstream(PathOf("site/pictures/grandfather.jpg")) << "picture";
    std::ofstream(PathOf("site/people/extra.htm")) << "my own page";

    auto small = Tree(TreeRecords(4, "a"));
    // The smaller site also drops its descendant charts: their folder goes with them.
    options.IncludeDescendentChart = false;
    const ExportResult result = ExportInto(*small, "site");
    ExportInto(*small, "fresh");

    auto expected = Bytes(Files("fresh"));
    expected["index.html"] = "my home page";
    expected["pictures/grandfather.jpg"] = "picture";
    expected["people/extra.htm"] = "my own page";
    EXPECT_EQ(Bytes(Files("site")), expected);
    EXPECT_FALSE(fs::exists(PathOf("site/dcharts")));
    EXPECT_TRUE(fs::exists(PathOf("site/people")));
    std::uint64_t gone = 0;
    for (const auto& [name, state] : largeFiles) gone += expected.count(name) == 0 ? 1 : 0;
    EXPECT_EQ(result.changes.removed, gone);
    EXPECT_TRUE(result.warnings.empty());
}

TEST_F(Reexport, ChangedNoteRewritesOnlyThePagesThatShowIt) {
    auto tree = Tree(TreeRecords(30, "first"));
    ExportInto(*tree, "site");
    const auto before = Files("site");
    // The note of person 9 only: the same tree otherwise.
    std::string records = TreeRecords(30, "first");
    const std::string note = "1 NOTE Note of 9 first\n";
    records.replace(records.find(note), note.size(), "1 NOTE Note of 9 second\n");
    auto changed = Tree(records);
    const ExportResult result = ExportInto(*changed, "site");
    const auto after = Files("site");

    std::set<std::string> differing;
    for (const auto& [name, state] : after) {
        if (before.at(name).bytes != state.bytes) differing.insert(name);
    }
    ASSERT_FALSE(differing.empty());
    for (const std::string& name : differing) {
        EXPECT_NE(after.at(name).bytes.find("Note of 9 second"), std::string::npos) << name;
    }
    EXPECT_EQ(Touched(before, after), differing);
    EXPECT_EQ(result.changes.written, differing.size());
    EXPECT_EQ(result.changes.unchanged, after.size() - differing.size());
}

TEST_F(Reexport, PageTheUserChangedOrDeletedIsWrittenAgain) {
    auto tree = Tree(TreeRecords(12, "a"));
    ExportInto(*tree, "site");
    const auto original = Bytes(Files("site"));
    std::ofstream(PathOf("site/people/p0000001.htm"), std::ios::app) << "edited";
    fs::remove(PathOf("site/index/x0000000.htm"));
    fs::remove(PathOf("site/index.txt"));

    const ExportResult result = ExportInto(*tree, "site");
    EXPECT_EQ(result.changes.written, 3u);
    EXPECT_EQ(Bytes(Files("site")), original);
}

// The list is read from a folder that others can write to: whatever it says, nothing outside
// the output folder is removed, and a file that is not a list removes nothing at all.
TEST_F(Reexport, ListNeverLeadsOutsideTheOutputFolder) {
    auto tree = Tree(TreeRecords(3, "a"));
    ExportInto(*tree, "site");
    std::string list = ReadFile(PathOf("site/.tavorin-files"));
    std::ofstream(PathOf("outside.txt")) << "keep";
    std::ofstream(PathOf("site/old.htm")) << "stale";
    for (const std::string& name : std::vector<std::string>{
             "../outside.txt", PathOf("outside.txt"), "people/../../outside.txt", "./old.htm",
             "people//x.htm", "a\\..\\..\\outside.txt"}) {
        list += "- - - " + name + "\n";
    }
    list += "- - - old.htm\n";
    std::ofstream(PathOf("site/.tavorin-files"), std::ios::trunc) << list;

    ExportResult result = ExportInto(*tree, "site");
    EXPECT_EQ(ReadFile(PathOf("outside.txt")), "keep");
    EXPECT_FALSE(fs::exists(PathOf("site/old.htm")));
    EXPECT_EQ(result.changes.removed, 1u);

    std::ofstream(PathOf("site/old.htm")) << "stale";
    std::ofstream(PathOf("site/.tavorin-files"), std::ios::trunc) << "- - - old.htm\n";
    result = ExportInto(*tree, "site");
    EXPECT_TRUE(fs::exists(PathOf("site/old.htm")));
    EXPECT_EQ(result.changes.removed, 0u);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0], "File list of the last export not used (" +
                                      PathOf("site/.tavorin-files") +
                                      ": not a Tavorin file list): every file was written again "
                                      "and no old file was removed");
}

// An export that fails part way keeps, in the list, the files of the earlier export that it
// did not get to, so that the next complete export still removes those it no longer makes.
TEST_F(Reexport, FailedExportKeepsTheListOfWhatItDidNotReach) {
    auto large = Tree(TreeRecords(40, "a"));
    ExportInto(*large, "site");
    auto small = Tree(TreeRecords(10, "b"));
    // A folder in the way of a people page halfway through the smaller site.
    fs::remove(PathOf("site/people/p0000002.htm"));
    fs::create_directories(PathOf("site/people/p0000002.htm/in-the-way"));
    try {
        ExportInto(*small, "site");
        ADD_FAILURE() << "the export did not fail";
    } catch (const std::ios_base::failure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Can not open file for writing: " + PathOf("site/people/p0000002.htm") +
                      " (Is a directory)");
    }
    fs::remove_all(PathOf("site/people/p0000002.htm"));

    ExportInto(*small, "site");
    ExportInto(*small, "fresh");
    EXPECT_EQ(Bytes(Files("site")), Bytes(Files("fresh")));
}

// Pages of the two trees the killed exporter alternates between, by name.
struct Versions {
    std::map<std::string, std::string> a;
    std::map<std::string, std::string> b;
};

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files of `site` that are not a whole file of either export (temporary files and the
// export's own lists aside).
std::vector<std::string> TornFiles(const fs::path& site, const Versions& versions) {
    std::vector<std::string> torn;
    for (const auto& entry : fs::recursive_directory_iterator(site)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.front() == '.') continue;
        const std::string relative = fs::relative(entry.path(), site).string();
        const std::string bytes = Contents(entry.path());
        auto a = versions.a.find(relative);
        auto b = versions.b.find(relative);
        if ((a == versions.a.end() || a->second != bytes) &&
            (b == versions.b.end() || b->second != bytes)) {
            torn.push_back(relative);
        }
    }
    return torn;
}

TEST_F(Reexport, KilledExportLeavesWholePagesAndTheNextExportRepairsTheFolder) {
    auto treeA = Tree(TreeRecords(300, "a"));
    auto treeB = Tree(TreeRecords(400, "b"));
    ExportInto(*treeA, "freshA");
    ExportInto(*treeB, "freshB");
    const Versions versions{Bytes(Files("freshA")), Bytes(Files("freshB"))};
    const std::string site = PathOf("site");

    std::mt19937 random(11);
    int mixed = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Exports the two trees in turn into the same folder until it is killed.
            for (int i = 0;; ++i) {
                try {
                    ExportInto(i % 2 == 0 ? *treeB : *treeA, "site");
                } catch (...) {
                    ::_exit(1);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + random() % 60000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the exporter stopped on its own, status " << status;
        EXPECT_EQ(TornFiles(site, versions), std::vector<std::string>{});
        const auto now = Bytes(Files("site"));
        mixed += now != versions.a && now != versions.b ? 1 : 0;
    }
    // The kills landed inside exports, not only between them.
    EXPECT_GT(mixed, 0);

    ExportInto(*treeA, "site");
    EXPECT_EQ(Bytes(Files("site")), versions.a);
    // No temporary file or journal is left: only the pages and the list.
    std::size_t entries = 0;
    for (const auto& entry : fs::recursive_directory_iterator(site)) {
        entries += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(entries, versions.a.size() + 1);
}

}  // namespace
}  // namespace tavorin
