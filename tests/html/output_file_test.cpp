// Making a new file of the site whole: whatever is found at its name, the file ends up holding
// exactly its bytes, nothing else in the folder is left over, and a file that cannot be made
// keeps what was there.

#include "html/output_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../support/file_size_limit.h"
#include "html/html_stream.h"
#include "test_files.h"

namespace tavorin {
namespace {

namespace fs = std::filesystem;

using OutputFile = testing::TempFolderTest;

// The names below `folder`, relative and sorted (links are not followed).
std::vector<std::string> NamesBelow(const fs::path& folder) {
    // Directory links are not followed, so a symlink shows up as one entry. Both folders and files
    // are listed.
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(fs::relative(entry.path(), folder).string());
    }
    // Iteration order is unspecified, so the names are sorted before comparing them.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(OutputFile, NewFileIsMadeWholeWhateverIsAtItsName) {
    const std::string page = "<HTML>new page</HTML>\n";
    struct Case {
        std::string name;
        // Puts something at (or near) `site/people/p1.htm`.
        std::function<void(const fs::path& site)> before;
    };
    // Each case rebuilds the site from nothing, so what one case leaves behind cannot affect the
    // next.
    const std::vector<Case> cases = {
        {"nothing, the folder is there",
         [](const fs::path& site) { fs::create_directories(site / "people"); }},
        {"nothing, the folder is missing", [](const fs::path&) {}},
        {"an old page",
         [](const fs::path& site) {
             fs::create_directories(site / "people");
             std::ofstream(site / "people/p1.htm") << "old page, longer than the new one";
         }},
        {"a link to a file elsewhere",
         [](const fs::path& site) {
             fs::create_directories(site / "people");
             // The link points outside the site. The write must replace the link itself and leave
             // elsewhere.txt unchanged.
             fs::create_symlink(site.parent_path() / "elsewhere.txt", site / "people/p1.htm");
         }},
        {"an old page and a stopped export's temporary",
         [](const fs::path& site) {
             fs::create_directories(site / "people");
             std::ofstream(site / "people/p1.htm") << "old page";
             // This is a leftover temporary under the hidden .tavorin-new name. After the write,
             // NamesBelow must no longer list it.
             std::ofstream(site / "people/.p1.htm.tavorin-new") << "cut";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path site = root_ / "site";
        fs::remove_all(site);
        std::ofstream(root_ / "elsewhere.txt") << "not ours";
        c.before(site);
        const std::string path = (site / "people/p1.htm").string();

        // The returned stamp must match what StampOfFile reads back from disk.
        const FileStamp stamp = WriteNewFile(path, page);

        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(ReadFile(path), page);
        EXPECT_EQ(StampOfFile(path), stamp);
        // The people folder is created when it is missing. Only the folder and the page remain in
        // every case.
        EXPECT_EQ(NamesBelow(site), (std::vector<std::string>{"people", "people/p1.htm"}));
        EXPECT_EQ(ReadFile(PathOf("elsewhere.txt")), "not ours");
    }
}

TEST_F(OutputFile, NewFileThatCannotBeMadeKeepsWhatIsThere) {
    const std::string folderPath = PathOf("page.htm");
    // A folder at the target name makes the open fail. The message then ends in the system's
    // reason, and the folder is still there afterwards.
    fs::create_directory(folderPath);
    try {
        WriteNewFile(folderPath, "page");
        ADD_FAILURE() << "a folder at the name was written over";
    } catch (const HtmlStreamFailure& failure) {
        EXPECT_STREQ(
            failure.what(),
            ("Can not open file for writing: " + folderPath + " (Is a directory)").c_str());
    }
    EXPECT_TRUE(fs::is_directory(folderPath));

    std::ofstream(PathOf("old.htm")) << "old page";
    // The write fails both for a name with no file and for a name holding an old page, and the
    // message is the same in both cases.
    for (const std::string name : {"new.htm", "old.htm"}) {
        SCOPED_TRACE(name);
        const std::string path = PathOf(name);
        std::string message;
        {
            // The limit of 100 bytes is below the 1000 being written. The limit lasts only for
            // this block, so the checks that follow run without it.
            testing::FileSizeLimit fullDisk(100);
            try {
                WriteNewFile(path, std::string(1000, 'x'));
            } catch (const HtmlStreamFailure& failure) {
                message = failure.what();
            }
        }
        EXPECT_EQ(message, "Can not write file: " + path);
    }
    // The failed write left the old page's bytes untouched.
    EXPECT_EQ(ReadFile(PathOf("old.htm")), "old page");
    // No cut file under either name, no temporary beside them.
    EXPECT_EQ(NamesBelow(root_), (std::vector<std::string>{"old.htm", "page.htm"}));
}

}  // namespace
}  // namespace tavorin
