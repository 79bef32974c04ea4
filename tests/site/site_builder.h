#pragma once

// Sites for the whole-site tests: each made by the built tavorin-cli from the example tree or
// a made-up one, with the settings of one configuration.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tavorin::test {

struct SiteConfig {
    // Names the test case: letters and digits only.
    std::string name;
    // 0: the example tree (examples/havranek-utf8.ged); otherwise a tree of this many people
    // made by MakeTestTree.
    int individuals = 0;
    // The example tree is imported first, then the made-up tree, into one tree.
    bool exampleFirst = false;
    // When not empty: the GEDCOM file itself (instead of the trees above), written as
    // `gedcomName` in the test's folder.
    std::string gedcomText;
    std::string gedcomName = "tree.ged";
    // KEY=VALUE settings given with --set, on top of an empty settings file.
    std::vector<std::string> settings;
    // Settings file read with -c instead of an empty one (a path under examples/), or empty.
    std::string configFile;
    // A page the site links to as its home page, made in the output folder before the export
    // (relative home page addresses must reach it from every page), or empty.
    std::string homePage;
    // The text index file is written, with this field separator.
    bool textIndex = false;
    std::string separator = ",";
    bool withGedcomId = false;
};

void PrintTo(const SiteConfig& config, std::ostream* out);

// The configurations every whole-site test runs over: the example tree and made-up trees, in
// the sub-folder and the flat layout, with charts on the people pages or on pages of their
// own, with and without notes, with small and with single-person pages.
const std::vector<SiteConfig>& SiteConfigs();

// Makes the site of `config` in `folder`/site (the folder is emptied first) and returns that
// path; `error` receives what went wrong (and the path is then empty).
std::filesystem::path BuildSite(const SiteConfig& config, const std::filesystem::path& folder,
                                std::string& error);

// A fresh folder for one test under the system's temporary folder, named after the running
// test.
std::filesystem::path TestFolder();

}  // namespace tavorin::test
