// An export that cannot write its site ends with the stream failure naming the page, and the
// tree stays as it was: the next export, into a folder that works, writes the same site as a
// tree that never failed.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ios>
#include <map>
#include <string>
#include <vector>

#include "../settings/partition_guard.h"
#include "../support/file_size_limit.h"
#include "fake_window_manager.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "html/index_pages.h"
#include "html/site_manifest.h"
#include "services/string_setter.h"
#include "settings/export_options.h"
#include "settings/export_result.h"
#include "settings/gendex_options.h"
#include "test_files.h"

namespace tavorin {
namespace {

namespace fs = std::filesystem;

// Every file below `folder` with its contents, by path relative to `folder`; the export's list
// of its files (which holds their times) is left out.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != kSiteManifestName) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), folder).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

class ExportFaults : public testing::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        const std::string path = PathOf("tree.ged");
        std::ofstream(path, std::ios::binary)
            << "0 HEAD\n1 CHAR UTF-8\n"
               "0 @I1@ INDI\n1 NAME John /Smith/\n1 BIRT\n2 DATE 1850\n1 NOTE Farmer\n"
               "0 @I2@ INDI\n1 NAME Mary /Brown/\n"
               "0 @I3@ INDI\n1 NAME Anna /Smith/\n1 FAMC @F1@\n"
               "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 NOTE Married\n0 TRLR\n";
        std::string error;
        TemplateStringSetter<> errorSink(error);
        ASSERT_TRUE(tree.Import(path, windowManager, 0, errorSink)) << error;

        options.IncludeAncestorChart = true;
        options.SeparateAncestorChart = true;
        options.NumAncestorGenerations = 3;
        options.IncludeDescendentChart = true;
        options.SeparateDescendentChart = true;
        options.NumDescendentGenerations = 3;
        options.IncludeNotes = true;
        SetIndexRequired(1);
    }

    void TearDown() override {
        SetIndexRequired(indexRequired_);
        TempFolderTest::TearDown();
    }

    // Exports into `folder`; the failure's message, or "Warning: " and the export's warnings,
    // or empty when everything was written.
    std::string ExportInto(const std::string& folder) {
        options.Folder = folder;
        // Index rows alternate between plain and bold across exports; start each alike.
        SetIndexBoldToggle(false);
        ExportResult result;
        try {
            result = tree.Export(options, windowManager);
        } catch (const std::ios_base::failure& failure) {
            return failure.what();
        }
        std::string warnings;
        for (const std::string& warning : result.warnings) {
            warnings += "Warning: " + warning;
        }
        return warnings;
    }

    // After a failed export, the same tree exports into a new folder exactly as into the first.
    void ExpectTreeStillExports() {
        ASSERT_EQ(ExportInto(PathOf("retry")), "");
        EXPECT_EQ(FilesBelow(PathOf("retry")), FilesBelow(PathOf("reference")));
    }

    testing::PartitionGuard partition{1, 1, 2, false};
    const int indexRequired_ = GetIndexRequired();
    testing::FakeWindowManager windowManager;
    FamilyTree tree{WriteSite};
    ExportOptions options;
};

TEST_F(ExportFaults, FileWhereTheOutputFolderShouldBe) {
    ASSERT_EQ(ExportInto(PathOf("reference")), "");
    std::ofstream(PathOf("site")) << "not a folder";
    EXPECT_EQ(ExportInto(PathOf("site")), "Can not open file for writing: " + PathOf("site") +
                                              "/surnames.htm (Not a directory)");
    EXPECT_EQ(ReadFile(PathOf("site")), "not a folder");
    ExpectTreeStillExports();
}

// Each sub-folder the site uses, taken in turn by a file: the export stops at the first page
// it puts there, and every page before it stays on disk.
TEST_F(ExportFaults, FileWhereASubFolderShouldBe) {
    ASSERT_EQ(ExportInto(PathOf("reference")), "");
    std::vector<std::string> subFolders;
    for (const auto& entry : fs::directory_iterator(PathOf("reference"))) {
        if (entry.is_directory()) {
            subFolders.push_back(entry.path().filename().string());
        }
    }
    std::sort(subFolders.begin(), subFolders.end());
    ASSERT_FALSE(subFolders.empty());
    for (const std::string& sub : subFolders) {
        SCOPED_TRACE(sub);
        const std::string site = PathOf("site-" + sub);
        fs::create_directories(site);
        std::ofstream(site + "/" + sub) << "blocker";
        const std::string message = ExportInto(site);
        const std::string prefix = "Can not open file for writing: " + site + "/" + sub + "/";
        const std::string reason = " (Not a directory)";
        ASSERT_EQ(message.substr(0, prefix.size()), prefix);
        EXPECT_TRUE(message.ends_with(reason)) << message;
        EXPECT_EQ(message.size(), prefix.size() + 12 + reason.size()) << message;  // "p0000000.htm"
        EXPECT_TRUE(Exists(site + "/surnames.htm"));
    }
    ExpectTreeStillExports();
}

TEST_F(ExportFaults, ReadOnlyOutputFolder) {
    ASSERT_EQ(ExportInto(PathOf("reference")), "");
    const std::string site = PathOf("site");
    fs::create_directories(site);
    fs::permissions(site, fs::perms::owner_read | fs::perms::owner_exec);
    // Root (and any process allowed to override permissions) writes into read-only folders.
    const bool writable = std::ofstream(site + "/probe").is_open();
    if (writable) {
        fs::remove(site + "/probe");
        fs::permissions(site, fs::perms::owner_all);
        GTEST_SKIP() << "this user can write into a read-only folder (running as root?), so a "
                        "read-only output folder cannot be shown to fail";
    }
    EXPECT_EQ(ExportInto(site),
              "Can not open file for writing: " + site + "/surnames.htm (Permission denied)");
    fs::permissions(site, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(site));
    ExpectTreeStillExports();
}

// Files of the site that are links to /dev/full, which takes no byte: each page is written
// beside the link and renamed over it, so the link is replaced and never written through.
TEST_F(ExportFaults, LinkWhereAPageShouldBeIsReplacedNotWrittenThrough) {
    if (!Exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    ASSERT_EQ(ExportInto(PathOf("reference")), "");
    const std::string site = PathOf("site");
    for (const auto& [relative, contents] : FilesBelow(PathOf("reference"))) {
        const fs::path page = fs::path(site) / relative;
        fs::create_directories(page.parent_path());
        fs::create_symlink("/dev/full", page);
    }
    EXPECT_EQ(ExportInto(site), "");
    EXPECT_EQ(FilesBelow(site), FilesBelow(PathOf("reference")));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A disk that fills while the site is written, on the real file system: every file of the
// process is limited to a few hundred bytes, so the first page is cut short.
TEST_F(ExportFaults, DiskThatFillsEndsTheExportWithThePageItCut) {
    ASSERT_EQ(ExportInto(PathOf("reference")), "");
    ASSERT_GT(fs::file_size(PathOf("reference/surnames.htm")), 300u);
    std::string message;
    {
        testing::FileSizeLimit fullDisk(300);
        message = ExportInto(PathOf("site"));
    }
    EXPECT_EQ(message, "Can not write file: " + PathOf("site") + "/surnames.htm");
    // The cut page never reached its name, and its temporary file is gone: only the (empty)
    // list of the export's files is there.
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(PathOf("site"))) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{std::string(kSiteManifestName)});
    ExpectTreeStillExports();
}

}  // namespace
}  // namespace tavorin
