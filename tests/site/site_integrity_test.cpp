// Whole sites made by tavorin-cli must hold together: every page parses and has a body, every
// link inside the site reaches an existing page and an anchor on it, and the text index has a
// full set of fields on every line, each pointing at an entry that exists.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "site_builder.h"
#include "site_checker.h"

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text index's address column of every row after the header, resolved against `site`:
// what is wrong with each (no such page, no such anchor).
std::vector<std::string> TextIndexAddressProblems(const fs::path& site, const SiteConfig& config) {
    std::vector<std::string> problems;
    std::string text = ReadFile(site / "index.txt");
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);  // header
    const std::size_t column = config.withGedcomId ? 2 : 0;
    std::map<std::string, std::set<std::string>> anchors;
    while (std::getline(lines, line)) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < column; ++i)
            start = line.find(config.separator, start) + config.separator.size();
        std::string address = line.substr(start, line.find(config.separator, start) - start);
        std::size_t hash = address.find('#');
        std::string page = address.substr(0, hash);
        if (!anchors.count(page)) {
            std::vector<std::string> names = AttributeValues(ReadFile(site / page), "A", "NAME");
            anchors[page] = std::set<std::string>(names.begin(), names.end());
        }
        if (hash == std::string::npos || !anchors[page].count(address.substr(hash + 1)))
            problems.push_back("index.txt: " + address + ": no such entry");
    }
    return problems;
}

class SiteIntegrity : public ::testing::TestWithParam<SiteConfig> {};

TEST_P(SiteIntegrity, PagesParseLinksResolveAndTextIndexLinesAreComplete) {
    const SiteConfig& config = GetParam();
    fs::path folder = TestFolder();
    std::string error;
    fs::path site = BuildSite(config, folder, error);
    ASSERT_FALSE(site.empty()) << error;

    SiteCheck links = CheckSite(site);
    EXPECT_EQ(FirstLines(links.problems, 40), "");
    EXPECT_EQ(FirstLines(CheckPages(site), 40), "");
    // The site is more than a surname list: people pages are there and linked by fragment.
    EXPECT_GT(links.pages, 3);
    EXPECT_GT(links.fragments, 100);

    if (config.textIndex) {
        EXPECT_EQ(
            FirstLines(CheckTextIndex(site / "index.txt", config.separator, config.withGedcomId),
                       40),
            "");
        EXPECT_EQ(FirstLines(TextIndexAddressProblems(site, config), 40), "");
    } else {
        EXPECT_FALSE(fs::exists(site / "index.txt"));
    }
    if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Sites, SiteIntegrity, ::testing::ValuesIn(SiteConfigs()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tavorin::test
