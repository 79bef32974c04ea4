// Every page of a site made by tavorin-cli is checked against the HTML 4.01 Transitional DTD
// with OpenSP's onsgmls, through the catalog in this folder. The pages carry the bytes the
// export is bound to; where those bytes are not valid HTML, the error is listed below with
// the reason, and any other error fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "program_run.h"
#include "site_builder.h"
#include "site_checker.h"

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

// An error that the fixed page text makes unavoidable, matched against onsgmls's message
// (without its file and position).
struct ExplainedError {
    std::regex message;
    const char* reason;
};

const std::vector<ExplainedError>& ExplainedErrors() {
    // Stored text reaches the pages through the markup sanitizer: formatting markup is kept
    // as written, wherever it stands, and an "&" is kept as it is, so that character
    // references written into names and notes still show their characters. The home page's
    // address is written as given.
    static const std::vector<ExplainedError> errors{
        {std::regex(R"(^document type does not allow element "[^"]+" here)"),
         "formatting markup kept from a note stands where HTML 4.01 does not allow it (a "
         "paragraph inside the note's own PRE or P); browsers show it as the note's author "
         "meant"},
        {std::regex(R"(^general entity "[^"]+" not defined and no default entity$)"),
         "an \"&\" followed by a letter in the data or in the home page's address starts what "
         "reads as an entity reference"},
        {std::regex(
             R"(^reference to entity "[^"]+" for which no system identifier could be generated$)"),
         "the same \"&\" in the data, reported a second time"},
    };
    return errors;
}

struct Validation {
    int pages = 0;
    // Errors that no entry explains: "page:line:column: message".
    std::vector<std::string> unexplained;
    // How often each explained entry matched, by its index.
    std::vector<int> explainedCounts = std::vector<int>(ExplainedErrors().size(), 0);
    std::string failure;
};

fs::path Onsgmls() {
    return FindInPath("onsgmls");
}

Validation ValidateSite(const fs::path& site, const fs::path& onsgmls) {
    Validation result;
    std::vector<fs::path> pages;
    for (const auto& entry : fs::recursive_directory_iterator(site))
        if (entry.is_regular_file() && entry.path().extension() == ".htm")
            pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    // PROGRAM:FILE:LINE:COLUMN:E: MESSAGE (PROGRAM as it was started)
    static const std::regex kError(R"(^[^:]*:(.*):(\d+):(\d+):E: (.*)$)");
    for (const fs::path& page : pages) {
        ++result.pages;
        std::string relative = page.lexically_relative(site).generic_string();
        ProgramRun run =
            RunProgram({onsgmls.string(), "-s", "-E0", "-c", TAVORIN_SGML_CATALOG, relative}, site,
                       {"SP_CHARSET_FIXED=1", "SP_ENCODING=utf-8", "SGML_CATALOG_FILES="});
        if (run.exit < 0 || run.exit > 1) {
            result.failure = "onsgmls failed on " + relative + ": " + run.err;
            return result;
        }
        std::istringstream lines(run.err);
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch match;
            if (!std::regex_match(line, match, kError)) continue;
            std::string message = match[4];
            bool explained = false;
            for (std::size_t i = 0; i < ExplainedErrors().size(); ++i) {
                if (std::regex_search(message, ExplainedErrors()[i].message)) {
                    ++result.explainedCounts[i];
                    explained = true;
                    break;
                }
            }
            if (!explained)
                result.unexplained.push_back(relative + ":" + std::string(match[2]) + ":" +
                                             std::string(match[3]) + ": " + message);
        }
        if (run.exit != 0 && run.err.find(":E:") == std::string::npos) {
            result.failure =
                "onsgmls reports failure without an error on " + relative + ": " + run.err;
            return result;
        }
    }
    return result;
}

TEST(HtmlValidator, CatalogFindsTheDtdAndReportsErrors) {
    fs::path onsgmls = Onsgmls();
    ASSERT_FALSE(onsgmls.empty()) << "onsgmls is not installed: run scripts/install-deps.sh";
    fs::path folder = TestFolder();
    std::ofstream(folder / "good.htm")
        << "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<HTML>\n<HEAD>\n"
           "<TITLE>Dvořák &amp; Søn</TITLE>\n</HEAD>\n<BODY>\n<A NAME=\"ŠŤASTNÁ\">&eacute;</A>\n"
           "</BODY>\n</HTML>\n";
    std::ofstream(folder / "bad.htm")
        << "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<HTML>\n<HEAD>\n"
           "<TITLE>x</TITLE>\n</HEAD>\n<BODY>\n<UL><P>x</UL>\n</BODY>\n</HTML>\n";
    Validation result = ValidateSite(folder, onsgmls);
    ASSERT_EQ(result.failure, "");
    EXPECT_EQ(result.pages, 2);
    EXPECT_EQ(FirstLines(result.unexplained, 10),
              "bad.htm:7:6: start tag for \"LI\" omitted, but its declaration does not permit "
              "this\n");
    if (!HasFailure()) fs::remove_all(folder);
}

class HtmlValidity : public ::testing::TestWithParam<SiteConfig> {};

TEST_P(HtmlValidity, PagesHaveNoErrorsButTheExplainedOnes) {
    fs::path onsgmls = Onsgmls();
    ASSERT_FALSE(onsgmls.empty()) << "onsgmls is not installed: run scripts/install-deps.sh";
    fs::path folder = TestFolder();
    std::string error;
    fs::path site = BuildSite(GetParam(), folder, error);
    ASSERT_FALSE(site.empty()) << error;

    Validation result = ValidateSite(site, onsgmls);
    ASSERT_EQ(result.failure, "");
    EXPECT_GT(result.pages, 3);
    EXPECT_EQ(FirstLines(result.unexplained, 40), "");
    for (std::size_t i = 0; i < result.explainedCounts.size(); ++i) {
        if (result.explainedCounts[i] > 0)
            std::cout << "explained: " << result.explainedCounts[i] << " x "
                      << ExplainedErrors()[i].reason << "\n";
    }
    if (!HasFailure()) fs::remove_all(folder);
}

// Each explained error, made by data that holds markup characters: all of them appear, and
// nothing else does (markup that is not kept, a double quote in an anchor name and "--" in
// the source comment's file name give no error).
TEST(HtmlValidator, MarkupCharactersInTheDataGiveOnlyTheExplainedErrors) {
    fs::path onsgmls = Onsgmls();
    ASSERT_FALSE(onsgmls.empty()) << "onsgmls is not installed: run scripts/install-deps.sh";
    SiteConfig config;
    config.name = "MarkupInData";
    config.gedcomName = "old--tree.ged";
    config.gedcomText =
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME John <Jack> /AT&T/\n1 BIRT\n2 DATE 1900\n"
        "2 PLAC Smith & Sons Mill, \"Old\" Town\n"
        "1 NOTE Costs rose 5% <b>sharply</b> &amp; fell; a < b && c > d; x&y.\n1 FAMS @F1@\n"
        "0 @I2@ INDI\n1 NAME Mary /O\"Brien/\n1 FAMS @F1@\n"
        "1 NOTE <p style=\"text-align: left;\" dir=\"ltr\">Born at <i>home</i>.</p>\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 NOTE Wed at <St. Mary's>\n0 TRLR\n";
    config.settings = {"IncludeNotes=1", "IndexIncludesGedcomId=1",
                       "HomePage=https://example.org/?tree=1&page=2"};
    fs::path folder = TestFolder();
    std::string error;
    fs::path site = BuildSite(config, folder, error);
    ASSERT_FALSE(site.empty()) << error;

    Validation result = ValidateSite(site, onsgmls);
    ASSERT_EQ(result.failure, "");
    EXPECT_EQ(FirstLines(result.unexplained, 40), "");
    for (std::size_t i = 0; i < result.explainedCounts.size(); ++i)
        EXPECT_GT(result.explainedCounts[i], 0) << ExplainedErrors()[i].reason;
    if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Sites, HtmlValidity, ::testing::ValuesIn(SiteConfigs()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tavorin::test
