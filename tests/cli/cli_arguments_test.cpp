/*
 * Tests ParseCliArguments on its own, without running the program. Parse puts the program name in
 * front of the given words, builds an argv and collects what the parser writes to two string
 * streams. An exit with no value means parsing succeeded and the run would go on; a value means
 * the parser wants to stop with that status: 0 after --help or --version, 2 after any usage error.
 * Usage errors go only to err, and help and version text only to out.
 */
#include "cli/cli_arguments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tavorin {
namespace {

// exit stays empty when the parser lets the run continue; arguments holds what it read.
struct Parsed {
    std::optional<int> exit;
    CliArguments arguments;
    std::string out;
    std::string err;
};

// The words are taken by value, so the program name is inserted into a copy. The argv pointers are
// taken only after that insert, so the vector does not reallocate under them.
Parsed Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "tavorin-cli");
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    Parsed parsed;
    std::ostringstream out, err;
    parsed.exit =
        ParseCliArguments(static_cast<int>(argv.size()), argv.data(), parsed.arguments, out, err);
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

TEST(CliArguments, ReadsEveryOptionAndKeepsFileOrder) {
    // Options and files are mixed on purpose: files keep their command-line order (b.ged before
    // a.ged). The homepage value holds a second '=', which shows a --set pair is split only at the
    // first '='.
    Parsed parsed = Parse({"-s", "IndividualsPerFile=5", "b.ged", "-o", "site", "--set",
                           "homepage=http://x/?a=b", "a.ged", "-c", "my.ini", "--open", "-q"});
    ASSERT_FALSE(parsed.exit.has_value()) << parsed.err;
    const CliArguments& a = parsed.arguments;
    EXPECT_EQ(a.gedcomFiles, (std::vector<std::string>{"b.ged", "a.ged"}));
    EXPECT_EQ(a.outputFolder, "site");
    EXPECT_EQ(a.configFile, "my.ini");
    ASSERT_EQ(a.overrides.size(), 2u);
    // Overrides keep their order and the key's letter case as typed; this layer does not check
    // keys against known settings.
    EXPECT_EQ(a.overrides[0].key, "IndividualsPerFile");
    EXPECT_EQ(a.overrides[0].value, "5");
    EXPECT_EQ(a.overrides[1].key, "homepage");
    EXPECT_EQ(a.overrides[1].value, "http://x/?a=b");
    EXPECT_FALSE(a.noExport);
    EXPECT_TRUE(a.openInBrowser);
    EXPECT_TRUE(a.quiet);
    EXPECT_EQ(parsed.out, "");
    EXPECT_EQ(parsed.err, "");
}

TEST(CliArguments, NoExportAlone) {
    Parsed parsed = Parse({"--no-export", "a.ged"});
    ASSERT_FALSE(parsed.exit.has_value()) << parsed.err;
    EXPECT_TRUE(parsed.arguments.noExport);
}

TEST(CliArguments, OptionsNotGivenStayUnset) {
    Parsed parsed = Parse({"a.ged"});
    ASSERT_FALSE(parsed.exit.has_value());
    // Unset options stay as empty optionals, which is not the same as an empty string (see the
    // next test).
    EXPECT_FALSE(parsed.arguments.outputFolder.has_value());
    EXPECT_FALSE(parsed.arguments.configFile.has_value());
    EXPECT_TRUE(parsed.arguments.overrides.empty());
    EXPECT_FALSE(parsed.arguments.noExport || parsed.arguments.openInBrowser ||
                 parsed.arguments.quiet);
}

TEST(CliArguments, EmptyOutputFolderAndEmptyValueAreKept) {
    // An empty DIR after -o is kept as an empty value, and "StyleSheetName=" is a key with an
    // empty value, which is allowed, unlike an empty key.
    Parsed parsed = Parse({"-o", "", "-s", "StyleSheetName=", "a.ged"});
    ASSERT_FALSE(parsed.exit.has_value()) << parsed.err;
    EXPECT_EQ(parsed.arguments.outputFolder, "");
    ASSERT_EQ(parsed.arguments.overrides.size(), 1u);
    EXPECT_EQ(parsed.arguments.overrides[0].value, "");
}

TEST(CliArguments, FileAfterDoubleDashMayStartWithDash) {
    // "--" ends option parsing, so a later word that starts with '-' is read as a file name.
    Parsed parsed = Parse({"--", "-odd.ged"});
    ASSERT_FALSE(parsed.exit.has_value()) << parsed.err;
    EXPECT_EQ(parsed.arguments.gedcomFiles, (std::vector<std::string>{"-odd.ged"}));
}

TEST(CliArguments, VersionAndHelpGoToStandardOutput) {
    Parsed version = Parse({"--version"});
    EXPECT_EQ(version.exit, 0);
    // The version line goes to standard output, and the exit status is 0, not an error.
    EXPECT_EQ(version.out, "tavorin-cli 3.63\n");
    EXPECT_EQ(version.err, "");

    Parsed help = Parse({"-h"});
    EXPECT_EQ(help.exit, 0);
    // Only parts of the help text are checked, so the rest of its wording can change without
    // breaking this test.
    EXPECT_NE(help.out.find("Usage: tavorin-cli [OPTIONS] GEDCOM_FILE..."), std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("--no-export"), std::string::npos);
    EXPECT_EQ(help.err, "");
}

TEST(CliArguments, UsageErrorsExitWithTwo) {
    // Every usage error ends with this same line, after the message.
    const std::string hint = "\nRun with --help for more information.\n";
    struct Case {
        std::vector<std::string> words;
        std::string err;
    } cases[] = {
        {{}, "tavorin-cli: GEDCOM_FILE is required" + hint},
        {{"--bogus", "a.ged"},
         "tavorin-cli: The following argument was not expected: --bogus" + hint},
        {{"a.ged", "-o"}, "tavorin-cli: --output: 1 required DIR missing" + hint},
        {{"-s", "Folder", "a.ged"}, "tavorin-cli: --set expects KEY=VALUE, not \"Folder\"" + hint},
        {{"-s", "=5", "a.ged"}, "tavorin-cli: --set expects KEY=VALUE, not \"=5\"" + hint},
        {{"--open", "--no-export", "a.ged"},
         "tavorin-cli: --open cannot be used with --no-export" + hint},
        {{"--living-report", "r.tsv", "--open", "a.ged"},
         "tavorin-cli: --living-report exports nothing; it cannot be used with --no-export or "
         "--open" +
             hint},
    };
    for (const Case& c : cases) {
        Parsed parsed = Parse(c.words);
        EXPECT_EQ(parsed.exit, 2) << c.err;
        EXPECT_EQ(parsed.err, c.err);
        // An error writes nothing to standard output.
        EXPECT_EQ(parsed.out, "");
    }
}

}  // namespace
}  // namespace tavorin
