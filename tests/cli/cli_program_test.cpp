// Runs the built tavorin-cli as a user or a script would and checks its exit status, its
// output and the files it writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "site_checker.h"

// The inherited environment, which Run copies minus the variables it replaces.
extern char** environ;

namespace tavorin {
namespace {

namespace fs = std::filesystem;

// Set by the build, like TAVORIN_CLI_PATH below; the example files are read in place and never
// written.
const fs::path kExamples = TAVORIN_EXAMPLES_DIR;
const std::string kUtf8Example = (kExamples / "havranek-utf8.ged").string();
const std::string kAnselExample = (kExamples / "havranek-ansel.ged").string();

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProgramRun {
    // Stays -1 when the program could not be started.
    int exit = -1;
    std::string out;
    std::string err;
};

// Each test runs the program in a folder of its own, with HOME and the settings variables
// pointing into that folder, so that no user's settings are read and any file written shows.
class CliProgram : public ::testing::Test {
  protected:
    // The folder name holds the process id and the test name, so test runs in parallel processes
    // and tests within one process each get their own folder.
    void SetUp() override {
        sandbox_ = fs::temp_directory_path() /
                   ("tavorin-cli-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(sandbox_);
        fs::create_directories(sandbox_ / "home");
    }
    void TearDown() override {
        // A failed test leaves its sandbox behind so its files can be looked at.
        if (!HasFailure()) fs::remove_all(sandbox_);
    }

    fs::path Path(const std::string& name) const { return sandbox_ / name; }

    // Creates any missing parent folders and returns the full path, ready to pass as an argument.
    std::string Write(const std::string& name, const std::string& bytes) const {
        fs::path path = Path(name);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Runs tavorin-cli with `arguments` in the sandbox; `environment` adds NAME=VALUE entries.
    ProgramRun Run(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {}) const {
        std::vector<std::string> words{TAVORIN_CLI_PATH};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // posix_spawn wants non-const char pointers; words stays alive until the spawn has copied
        // them.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        // HOME points into the sandbox, so the default settings file and site folder are looked
        // for there.
        std::vector<std::string> variables{"HOME=" + Path("home").string()};
        variables.insert(variables.end(), environment.begin(), environment.end());
        // These variables are dropped from the inherited environment and not set again, so a
        // setting from the user's own machine cannot change where settings are found. TERM is
        // dropped as well.
        std::vector<std::string> replaced{
            "LOCALAPPDATA=", "USERPROFILE=", "XDG_CONFIG_HOME=", "TERM="};
        // Each added variable also drops the inherited entry of the same name, so the child sees
        // only one value. For example "HOME=/x" adds the prefix "HOME=".
        for (const std::string& variable : variables)
            replaced.push_back(variable.substr(0, variable.find('=') + 1));
        for (char** entry = environ; *entry != nullptr; ++entry) {
            std::string_view text(*entry);
            if (std::none_of(replaced.begin(), replaced.end(),
                             [&](const std::string& name) { return text.starts_with(name); }))
                variables.emplace_back(text);
        }
        std::vector<char*> envp;
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);

        std::string outPath = Path("stdout").string();
        std::string errPath = Path("stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard input is /dev/null, so the program reaches end of file at once if it ever reads
        // it.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        // The child starts in the sandbox, so relative paths such as "site" or "living.tsv"
        // resolve there.
        posix_spawn_file_actions_addchdir_np(&actions, sandbox_.c_str());
        pid_t child = 0;
        // posix_spawn does not search PATH, so argv[0] must be a full path; the PATH given only
        // affects programs the child itself starts.
        int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ProgramRun run;
        // On a failed spawn, exit stays -1 and err holds the reason, so the test's own checks fail
        // with that reason shown.
        if (error != 0) {
            run.err = "cannot start " + words[0] + ": " + std::strerror(error);
            return run;
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A signal death is reported like a shell does: 128 plus the signal number, so SIGTERM
        // (15) gives 143.
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.out = ReadFile(outPath);
        run.err = ReadFile(errPath);
        return run;
    }

    fs::path sandbox_;
};

// The last line of every usage error, after the message.
const std::string kHint = "Run with --help for more information.\n";

TEST_F(CliProgram, PrintsVersionAndHelp) {
    ProgramRun version = Run({"--version"});
    EXPECT_EQ(version.exit, 0);
    EXPECT_EQ(version.out, "tavorin-cli 3.63\n");
    EXPECT_EQ(version.err, "");

    ProgramRun help = Run({"--help"});
    EXPECT_EQ(help.exit, 0);
    for (const char* text : {"Usage: tavorin-cli [OPTIONS] GEDCOM_FILE...", "-o,--output DIR",
                             "-c,--config FILE", "-s,--set KEY=VALUE", "--no-export", "--open",
                             "-q,--quiet", "--list-settings", "--version"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    // Where this user's settings and site are.
    std::string home = Path("home").string();
    // Without XDG_CONFIG_HOME, the settings path is built from HOME as
    // .config/Tavorin/Tavorin.ini.
    EXPECT_NE(help.out.find("Settings are read from " + home + "/.config/Tavorin/Tavorin.ini\n"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("while that is empty into\n" + home + "/Documents/Tavorin/html\n"),
              std::string::npos)
        << help.out;
    // Setting XDG_CONFIG_HOME moves the settings file under that folder instead.
    ProgramRun moved = Run({"--help"}, {"XDG_CONFIG_HOME=/xdg"});
    EXPECT_NE(moved.out.find("Settings are read from /xdg/Tavorin/Tavorin.ini"), std::string::npos);
}

// The rows of --list-settings by key, each split into its words.
std::map<std::string, std::vector<std::string>> SettingsRows(const std::string& listing) {
    // Keyed by the second word, so the heading row is found under "KEY" and each setting under its
    // own name.
    std::map<std::string, std::vector<std::string>> rows;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;) row.push_back(word);
        // Lines with fewer than two words are skipped. An empty value is printed as "" (two quote
        // marks), so every row keeps four words.
        if (row.size() > 1) rows[row[1]] = row;
    }
    return rows;
}

TEST_F(CliProgram, ListSettingsShowsEveryKeyWithItsValueForThisRunAndItsDefault) {
    std::string config = Write("my.ini", "[OUTPUT]\nIndividualsPerFile=7\nFolder=/from/config\n");
    // The "folder" and "bapm" keys are given in a different letter case from the listing, so the
    // lookup ignores case while the listing prints the canonical name. HomePage= sets an empty
    // value.
    ProgramRun run = Run({"-c", config, "-s", "folder=/from/set", "-s", "bapm=0", "-s",
                          "HomePage=", "--list-settings"});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("SECTION ")) << run.out;
    std::map<std::string, std::vector<std::string>> rows = SettingsRows(run.out);
    // The 34 keys of the file and the 42 event flags, each once, and the heading.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 77);
    EXPECT_EQ(rows.size(), 77u);
    using Row = std::vector<std::string>;
    EXPECT_EQ(rows["KEY"], (Row{"SECTION", "KEY", "VALUE", "DEFAULT"}));
    EXPECT_EQ(rows["IndividualsPerFile"], (Row{"OUTPUT", "IndividualsPerFile", "7", "20"}));
    // The --set value wins over the one from the -c file.
    EXPECT_EQ(rows["Folder"], (Row{"OUTPUT", "Folder", "/from/set", "\"\""}));
    EXPECT_EQ(rows["Bapm"], (Row{"GEDCOM_EVENTS", "Bapm", "0", "1"}));
    EXPECT_EQ(rows["Deat"], (Row{"GEDCOM_EVENTS", "Deat", "1", "1"}));
    EXPECT_EQ(rows["HomePage"], (Row{"LINKS", "HomePage", "\"\"", "\"\""}));
    EXPECT_EQ(rows["SearchPage"], (Row{"OUTPUT", "SearchPage", "0", "0"}));
    EXPECT_EQ(rows["IndexFieldSeparator"], (Row{"INDEX_FILE", "IndexFieldSeparator", ",", ","}));
    // This default is a single backslash, printed as one word.
    EXPECT_EQ(rows["ImportDir"], (Row{"IMPORT", "ImportDir", "\\", "\\"}));
    EXPECT_EQ(rows["LivingPeople"], (Row{"PRIVACY", "LivingPeople", "0", "0"}));

    // Without -c the user's own file is read; a key it lacks shows its default.
    Write("home/.config/Tavorin/Tavorin.ini", "[OUTPUT]\nIncludeNotes=1\n");
    // No -c here, so the file under the sandbox's HOME is read.
    rows = SettingsRows(Run({"--list-settings"}).out);
    EXPECT_EQ(rows["IncludeNotes"], (Row{"OUTPUT", "IncludeNotes", "1", "0"}));
    // This key is missing from the home file, so the value shown is the default, 20.
    EXPECT_EQ(rows["IndividualsPerFile"], (Row{"OUTPUT", "IndividualsPerFile", "20", "20"}));

    ProgramRun withFile = Run({"--list-settings", kUtf8Example});
    // Listing settings and reading GEDCOM files are a usage conflict, status 2.
    EXPECT_EQ(withFile.exit, 2);
    EXPECT_EQ(withFile.err, "tavorin-cli: --list-settings reads no GEDCOM files\n" + kHint);
    ProgramRun unknown = Run({"-s", "Nope=1", "--list-settings"});
    EXPECT_EQ(unknown.exit, 2);
    // Keys given with --set are checked against known settings when the program runs, and an
    // unknown one is a usage error.
    EXPECT_EQ(unknown.err, "tavorin-cli: --set: Unknown setting: Nope\n" + kHint);
}

TEST_F(CliProgram, FailuresExitWithTheirStatusAndMessage) {
    // The file does not start with a HEAD record, which the import rejects.
    std::string badHeader = Write("bad.ged", "0 @S1@ SUBM\n1 NAME x\n0 TRLR\n");
    // The CHAR value here is one the program reports as unrecognised.
    std::string badCharset = Write("charset.ged", "0 HEAD\n1 CHAR ansel\n0 TRLR\n");
    struct Case {
        std::vector<std::string> arguments;
        int exit;
        std::string err;
    } cases[] = {
        {{badHeader}, 1, "Import failed: Invalid GedCom file header\n"},
        {{badCharset}, 1, "Import failed: Unrecognised character encoding in Gedcom file\n"},
        {{"--colour", kUtf8Example},
         2,
         "tavorin-cli: The following argument was not expected: --colour\n" + kHint},
        {{}, 2, "tavorin-cli: GEDCOM_FILE is required\n" + kHint},
        {{"-s", "IndividualsPerPage=5", kUtf8Example},
         2,
         "tavorin-cli: --set: Unknown setting: IndividualsPerPage\n" + kHint},
        {{"-c", Path("none.ini").string(), kUtf8Example},
         2,
         "tavorin-cli: " + Path("none.ini").string() + ": No such file or directory\n" + kHint},
    };
    for (const Case& c : cases) {
        ProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.exit, c.exit) << c.err;
        // Plain progress lines may come first; the message is the last line.
        EXPECT_TRUE(run.err.ends_with(c.err)) << run.err;
        // No case writes anything to standard output.
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(CliProgram, NoExportPrintsTheCountsAndWritesNothing) {
    // Even with -o, counting alone creates no folder.
    ProgramRun run = Run({"--no-export", "-q", "-o", "site", kUtf8Example});
    EXPECT_EQ(run.exit, 0) << run.err;
    // The counts of the UTF-8 example tree: 59 individuals and 23 families.
    EXPECT_EQ(run.out, "Individuals: 59\nFamilies: 23\n");
    EXPECT_EQ(run.err, "");
    std::vector<std::string> left;
    // Lists everything left in the sandbox, so any file the program wrote, even in an unexpected
    // place, would show up.
    for (const auto& entry : fs::recursive_directory_iterator(sandbox_))
        left.push_back(entry.path().lexically_relative(sandbox_).string());
    std::sort(left.begin(), left.end());
    // Only what the test itself made: no site, no settings folder, no settings file.
    EXPECT_EQ(left, (std::vector<std::string>{"home", "stderr", "stdout"}));
}

// Zelda has recent dates, Old is restricted, Nobody has no dates; Adam is long dead.
constexpr const char* kLivingTree =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Zelda /Vexmoor/\n1 BIRT\n2 DATE 1990\n1 FAMC @F1@\n"
    "0 @I2@ INDI\n1 NAME Adam /Quorvath/\n1 BIRT\n2 DATE 1850\n"
    "0 @I3@ INDI\n1 NAME Old /Restricted/\n1 RESN privacy\n1 DEAT\n"
    "0 @I4@ INDI\n1 NAME Nobody /Dated/\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n";

TEST_F(CliProgram, LivingReportListsTheLivingWithTheRuleAndExportsNothing) {
    std::string tree = Write("tree.ged", kLivingTree);
    ProgramRun run = Run({"-q", "-o", "site", "--living-report", "living.tsv", tree});
    // The living report replaces the export: the counts and report lines go to standard output,
    // and no site is written.
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out,
              "Individuals: 4\nFamilies: 1\nLiving people: 3\nLiving report: living.tsv\n");
    // Adam, born in 1850, is not listed; the other three are, each with the rule that matched, and
    // surnames are in upper case. Rows come in the order Nobody, Old, Zelda, not in identifier
    // order, and each starts with the file path as given.
    EXPECT_EQ(ReadFile(Path("living.tsv")), "File\tIdentifier\tName\tRule\n" + tree +
                                                "\t@I4@\tNobody DATED\tno dates\n" + tree +
                                                "\t@I3@\tOld RESTRICTED\trestricted\n" + tree +
                                                "\t@I1@\tZelda VEXMOOR\trecent dates\n");
    // The -o folder is never created when only a report is asked for.
    EXPECT_FALSE(fs::exists(Path("site")));

    // The report path is relative to the sandbox, and its parent folders do not exist.
    ProgramRun unwritable = Run({"-q", "--living-report", "no/such/folder/r.tsv", tree});
    // Writing failures give status 3, the same as a failed export.
    EXPECT_EQ(unwritable.exit, 3);
    EXPECT_EQ(unwritable.err, "Living report failed: can not write file: no/such/folder/r.tsv\n");
}

TEST_F(CliProgram, AnExportSaysHowManyWereTreatedAsLivingOnlyWhenAsked) {
    std::string tree = Write("tree.ged", kLivingTree);
    const struct {
        const char* setting;
        const char* line;
        // The three exports go into one folder, each after the one before.
        const char* pages;
    } cases[] = {
        {"LivingPeople=0", "", "Pages: 3 written, 0 unchanged, 0 removed\n"},
        {"LivingPeople=1", "Living people: 3 (names only)\n",
         "Pages: 2 written, 1 unchanged, 0 removed\n"},
        {"LivingPeople=2", "Living people: 3 (hidden)\n",
         "Pages: 3 written, 0 unchanged, 0 removed\n"},
    };
    for (const auto& c : cases) {
        ProgramRun run = Run({"-q", "-o", "site", "-s", c.setting, tree});
        EXPECT_EQ(run.exit, 0) << run.err;
        // The "Living people" line appears only when LivingPeople is not 0, between the counts and
        // the page totals.
        EXPECT_EQ(run.out, std::string("Individuals: 4\nFamilies: 1\n") + c.line + c.pages +
                               "Site: " + Path("site/surnames.htm").string() + "\n")
            << c.setting;
        const std::string site = ReadFile(Path("site/people/p0000000.htm"));
        // setting[13] is the digit after "LivingPeople=", which is 13 characters long. Zelda's
        // name is expected on the page when the line is empty (LivingPeople=0) or the digit is '1'
        // (names only), and not when it is '2'.
        EXPECT_EQ(site.find("Zelda") != std::string::npos,
                  c.line[0] == '\0' || c.setting[13] == '1')
            << c.setting;
    }
}

TEST_F(CliProgram, ImportsFilesInTheGivenOrderAndStopsAtAFailure) {
    std::string first = Write("first.ged",
                              "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Holm/\n"
                              "0 @I2@ INDI\n1 NAME Bo /Holm/\n0 @F1@ FAM\n1 HUSB @I2@\n"
                              "1 WIFE @I1@\n0 TRLR\n");
    // No CHAR line. The counts after this file (3 individuals, 1 family) show that both files go
    // into one tree.
    std::string second = Write("second.ged", "0 HEAD\n0 @I1@ INDI\n1 NAME Cy /Lund/\n0 TRLR\n");
    std::string bad = Write("bad.ged", "0 @S1@ SUBM\n0 TRLR\n");

    // Without -q, progress lines go to standard error, while standard output still holds only the
    // totals.
    ProgramRun run = Run({"--no-export", first, second});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "Individuals: 3\nFamilies: 1\n");
    EXPECT_EQ(run.err, "Importing " + first +
                           "\nIndividuals 2  Families 1  Individuals Sorted 2\n" + "Importing " +
                           second + "\nIndividuals 3  Families 1  Individuals Sorted 3\n");

    // The import stops at the bad file: the second file is never read, and no totals are printed.
    ProgramRun stopped = Run({"--no-export", first, bad, second});
    EXPECT_EQ(stopped.exit, 1);
    EXPECT_EQ(stopped.out, "");
    EXPECT_EQ(stopped.err, "Importing " + first +
                               "\nIndividuals 2  Families 1  Individuals Sorted 2\n"
                               "Importing " +
                               bad + "\nImport failed: Invalid GedCom file header\n");
}

// What a run that exports the example tree into a new folder prints before the Site line.
constexpr const char* kFreshExport =
    "Individuals: 59\nFamilies: 23\nPages: 5 written, 0 unchanged, 0 removed\n";

TEST_F(CliProgram, SetOverridesTheConfigFileAndItsLetterCaseDoesNotMatter) {
    std::string config = Write(
        "my.ini", "[OUTPUT]\nFolder=" + Path("from-config").string() + "\nIndividualsPerFile=20\n");
    // Kept so the file can be checked for changes after the run.
    std::string before = ReadFile(config);
    // The key is typed as "fOLDER" to show that letter case is ignored when matching settings.
    ProgramRun run =
        Run({"-q", "-c", config, "--set", "fOLDER=" + Path("from-set").string(), kUtf8Example});
    EXPECT_EQ(run.exit, 0) << run.err;
    // The site path is printed in full, even though the Folder setting was the only thing that
    // chose it.
    std::string site = (Path("from-set") / "surnames.htm").string();
    EXPECT_EQ(run.out, std::string(kFreshExport) + "Site: " + site + "\n");
    EXPECT_TRUE(fs::exists(site));
    EXPECT_FALSE(fs::exists(Path("from-config")));
    // The command line reads settings and never writes them.
    EXPECT_EQ(ReadFile(config), before);
    EXPECT_FALSE(fs::exists(Path("home/.config")));
}

// A second export into the same folder finds every page as it is, and says so before the Site
// line; the pages keep their times.
TEST_F(CliProgram, SecondExportIntoTheSameFolderWritesNothing) {
    ProgramRun first = Run({"-q", "-o", "site", kUtf8Example});
    ASSERT_EQ(first.exit, 0) << first.err;
    // Recorded so the second run can be shown to leave the file's time alone, not just its
    // contents.
    const auto written = fs::last_write_time(Path("site/people/p0000000.htm"));
    ProgramRun second = Run({"-q", "-o", "site", kUtf8Example});
    EXPECT_EQ(second.exit, 0) << second.err;
    // Unchanged pages are counted, not rewritten, and the summary line still comes before the Site
    // line.
    EXPECT_EQ(second.out,
              "Individuals: 59\nFamilies: 23\nPages: 0 written, 5 unchanged, 0 removed\n"
              "Site: " +
                  (sandbox_ / "site" / "surnames.htm").string() + "\n");
    EXPECT_EQ(fs::last_write_time(Path("site/people/p0000000.htm")), written);
}

TEST_F(CliProgram, OutputOptionWinsOverFolderAndSiteIsAbsolute) {
    // -s comes before -o here, and -o still chooses the folder. The Site line is absolute even
    // though "site" was given as a relative path.
    ProgramRun run = Run({"-q", "-s", "Folder=/nowhere", "-o", "site", kUtf8Example});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kFreshExport) +
                           "Site: " + (sandbox_ / "site" / "surnames.htm").string() + "\n");
    EXPECT_TRUE(fs::exists(Path("site/surnames.htm")));
}

TEST_F(CliProgram, FilesTheSystemRefusesAreReportedWithItsReason) {
    std::string missing = Path("missing.ged").string();
    // A plain file where the site folder would go, so the export cannot create that folder.
    std::string taken = Write("taken", "a file where the site folder should be");
    fs::create_directories(Path("read-only"));
    // The folder is made read-only (owner read and search only), so an export into a subfolder of
    // it is refused.
    fs::permissions(Path("read-only"), fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        std::vector<std::string> arguments;
        int exit;
        std::string err;
        bool refusedToRoot = true;
    } cases[] = {
        {{missing},
         1,
         "Import failed: Failed to open file for reading: " + missing +
             ": iostream stream error (No such file or directory)\n"},
        {{sandbox_.string()},
         1,
         "Import failed: Failed to open file for reading: " + sandbox_.string() +
             ": iostream stream error (Is a directory)\n"},
        {{"-o", taken, kUtf8Example},
         3,
         "Export failed: Can not open file for writing: " + taken +
             "/surnames.htm (Not a directory)\n"},
        {{"-o", Path("read-only/site").string(), kUtf8Example},
         3,
         "Export failed: Can not open file for writing: " + Path("read-only/site").string() +
             "/surnames.htm (Permission denied)\n",
         false},
    };
    for (const Case& c : cases) {
        // Root writes into read-only folders.
        if (!c.refusedToRoot && ::geteuid() == 0) continue;
        std::vector<std::string> arguments{"-q"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // LC_ALL=C makes the system's reasons come out in English, so the expected text matches.
        ProgramRun run = Run(arguments, {"LC_ALL=C"});
        EXPECT_EQ(run.exit, c.exit) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    // Gives the owner write permission back before the sandbox is removed.
    fs::permissions(Path("read-only"), fs::perms::owner_all);
}

TEST_F(CliProgram, ATreeWithoutIndividualsIsNotExportedAndAnOlderSiteStays) {
    // A family with no individuals.
    std::string familiesOnly =
        Write("families.ged", "0 HEAD\n1 CHAR UTF-8\n0 @F1@ FAM\n1 MARR\n2 DATE 1901\n0 TRLR\n");
    std::string older = Write("site/surnames.htm", "the older site");
    fs::file_time_type olderTime = fs::last_write_time(older);
    // Covers both an existing folder that already holds a site and a folder that does not exist
    // yet.
    for (const char* folder : {"site", "fresh"}) {
        ProgramRun run = Run({"-q", "-o", folder, familiesOnly});
        EXPECT_EQ(run.exit, 3) << folder;
        EXPECT_EQ(run.out, "") << folder;
        EXPECT_EQ(run.err, "Export failed: the tree holds no individuals\n") << folder;
    }
    EXPECT_EQ(ReadFile(older), "the older site");
    EXPECT_EQ(fs::last_write_time(older), olderTime);
    // The old site folder still holds its one file and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("site")), fs::directory_iterator()), 1);
    // A folder that did not exist is not created when the export fails.
    EXPECT_FALSE(fs::exists(Path("fresh")));

    // Counting alone is no export: an empty tree is reported as it is.
    ProgramRun counted = Run({"-q", "--no-export", familiesOnly});
    EXPECT_EQ(counted.exit, 0) << counted.err;
    EXPECT_EQ(counted.out, "Individuals: 0\nFamilies: 1\n");
}

TEST_F(CliProgram, ATextIndexThatCannotBeWrittenIsAWarning) {
    // A folder named index.txt means the text index cannot be opened as a file.
    fs::create_directories(Path("site/index.txt"));
    ProgramRun run = Run({"-q", "-s", "IndexRequired=1", "-o", "site", kUtf8Example});
    // The site is still written, so the status stays 0 and the failure is only reported as a
    // warning.
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.err, "Warning: Text index not written: can not open file for writing: site/" +
                           std::string("index.txt\n"));
    EXPECT_EQ(run.out, std::string(kFreshExport) +
                           "Site: " + (sandbox_ / "site" / "surnames.htm").string() + "\n");
}

TEST_F(CliProgram, OpenStartsTheBrowserOnTheSurnameList) {
    fs::create_directories(Path("bin"));
    std::string record = Path("opened").string();
    // The script writes its arguments to a temporary file and then renames it, so the test never
    // reads a half-written record. The "chatter" it prints must not reach the program's standard
    // output, as the exact run.out check below shows.
    std::string script =
        Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record + ".tmp'\nmv '" +
                                  record + ".tmp' '" + record + "'\necho chatter\n");
    fs::permissions(script, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    // The folder name contains a space, and the record shows it reached xdg-open as one argument.
    ProgramRun run = Run({"-q", "--open", "-o", "my site", kUtf8Example},
                         {"PATH=" + Path("bin").string() + ":" + (path ? path : "")});
    EXPECT_EQ(run.exit, 0) << run.err;
    std::string site = (sandbox_ / "my site" / "surnames.htm").string();
    EXPECT_EQ(run.out, std::string(kFreshExport) + "Site: " + site + "\n");
    // Waits up to 500 times 10 ms (5 seconds), since xdg-open may still be running after the
    // program has exited.
    for (int i = 0; i < 500 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFile(record), site + "\n");
}

// The site is written either way, so the run succeeds with a warning.
TEST_F(CliProgram, OpenWithoutABrowserWarnsAndStillSucceeds) {
    // An empty bin folder: with PATH set to just this folder, no xdg-open can be found.
    fs::create_directories(Path("missing/bin"));
    std::string failing = Write("failing/bin/xdg-open",
                                "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n");
    fs::permissions(failing, fs::perms::owner_all);
    struct Case {
        const char* bin;
        std::string err;
    } cases[] = {
        {"missing/bin",
         "Warning: could not open the browser: cannot start xdg-open: No such file or "
         "directory\n"},
        {"failing/bin",
         "xdg-open: no method available\n"
         "Warning: could not open the browser: xdg-open failed with exit status 3\n"},
    };
    for (const Case& c : cases) {
        fs::remove_all(Path("site"));
        ProgramRun run = Run({"-q", "--open", "-o", "site", kUtf8Example},
                             {"PATH=" + Path(c.bin).string(), "LC_ALL=C"});
        EXPECT_EQ(run.exit, 0) << c.bin;
        // What the failing xdg-open writes to standard error reaches the program's standard error
        // before the warning.
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, std::string(kFreshExport) +
                               "Site: " + (sandbox_ / "site" / "surnames.htm").string() + "\n");
        EXPECT_TRUE(fs::exists(Path("site/surnames.htm")));
    }
}

TEST_F(CliProgram, AnselAndUtf8ExamplesGiveTheSameSite) {
    // One index page per person, so that every name is compared on a page of its own.
    const std::vector<std::string> small{"-s", "IndexBlockSize=1", "-s", "IndexBlocksPerFile=1"};
    std::vector<std::string> arguments = small;
    arguments.insert(arguments.end(), {"-q", "-o", "utf8", kUtf8Example});
    ProgramRun utf8 = Run(arguments);
    arguments = small;
    arguments.insert(arguments.end(), {"-q", "-o", "ansel", kAnselExample});
    ProgramRun ansel = Run(arguments);
    ASSERT_EQ(utf8.exit, 0) << utf8.err;
    ASSERT_EQ(ansel.exit, 0) << ansel.err;
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Path("utf8"))) {
        // The list of the export's files holds the times they were written.
        if (!entry.is_regular_file() || entry.path().filename() == ".tavorin-files") continue;
        fs::path relative = entry.path().lexically_relative(Path("utf8"));
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(Path("ansel") / relative)) << relative;
        ++compared;
    }
    // More files than the example's 59 individuals, which the one-person index pages above make
    // possible.
    EXPECT_GT(compared, 59);
    // A surname with letters outside ASCII must reach the surname page as UTF-8 text.
    EXPECT_NE(ReadFile(Path("utf8/surnames.htm")).find("ØSTERGÅRD"), std::string::npos);
}

TEST_F(CliProgram, ExportOfTheExampleHoldsTogether) {
    std::string config = Write("all.ini",
                               "[OUTPUT]\nIncludeNotes=1\nSeparateAncestorChart=1\n"
                               "SeparateDescendentChart=1\nIndividualsPerFile=7\n"
                               "[INDEX_FILE]\nIndexRequired=1\n");
    // The same settings are checked with both layouts, flat and not flat, each in its own folder.
    for (const char* layout : {"0", "1"}) {
        std::string folder = std::string("site-flat-") + layout;
        ProgramRun run =
            Run({"-q", "-c", config, "-s", std::string("UseFlatDirectoryStructure=") + layout, "-o",
                 folder, kUtf8Example});
        ASSERT_EQ(run.exit, 0) << run.err;
        test::SiteCheck check = test::CheckSite(Path(folder));
        EXPECT_GT(check.pages, 20) << folder;
        EXPECT_GT(check.links, 500) << folder;
        EXPECT_GT(check.fragments, 100) << folder;
        // The message after << is only built when the check fails, so front() is called only when
        // problems holds at least one entry.
        EXPECT_TRUE(check.problems.empty()) << folder << ": " << check.problems.size()
                                            << " broken, first " << check.problems.front();
    }
}

}  // namespace
}  // namespace tavorin
