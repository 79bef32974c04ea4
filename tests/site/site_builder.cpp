/*
 * Builds the sites that the whole-site tests check, in three steps: the fixed list of
 * configurations, a temporary folder for each test, and one run of the built tavorin-cli per
 * configuration. SiteConfigs builds its list once, on first call, and every later call returns
 * that same list by reference. TestFolder reads the running test's name, so it must be called from
 * inside a test, and its folder is what BuildSite expects. BuildSite writes the GEDCOM, the
 * settings file and the optional home page into that folder, then runs the exporter there with
 * HOME pointed into it.
 */
#include "site_builder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "program_run.h"
#include "test_tree.h"

namespace tavorin::test {

namespace fs = std::filesystem;

// Lets googletest print a parameter as its name in test output, instead of dumping the struct's
// bytes.
void PrintTo(const SiteConfig& config, std::ostream* out) {
    *out << config.name;
}

namespace {

// Fields that are not passed in keep the defaults declared in SiteConfig, such as the "tree.ged"
// file name and the "," separator.
SiteConfig Config(std::string name, int individuals, std::vector<std::string> settings) {
    SiteConfig config;
    config.name = std::move(name);
    config.individuals = individuals;
    config.settings = std::move(settings);
    return config;
}

}  // namespace

const std::vector<SiteConfig>& SiteConfigs() {
    // The lambda runs once and initialises the static, and the order of the push_back calls below
    // is the order of the test instances.
    static const std::vector<SiteConfig> configs = [] {
        std::vector<SiteConfig> all;
        // Everything on, as `make demo` shows the example: separate chart pages, notes, the
        // text index with the GEDCOM ids, an absolute home page.
        SiteConfig demo = Config("ExampleDemoSettings", 0, {});
        // The settings come from the example file, so textIndex and withGedcomId only tell the
        // checks what to expect. Nothing from them is passed to the exporter.
        demo.configFile = "demo.ini";
        demo.textIndex = true;
        demo.withGedcomId = true;
        all.push_back(demo);

        SiteConfig flat =
            Config("ExampleFlatChartsOnPeoplePages", 0,
                   {"UseFlatDirectoryStructure=1", "IncludeNotes=1", "SeparateAncestorChart=0",
                    "SeparateDescendentChart=0", "HomePage=home.htm",
                    "EMailAddress=family@example.org", "IndexRequired=1", "IndexFieldSeparator=|"});
        // Must name the same file as "HomePage=home.htm" above, so that BuildSite writes the page
        // those links point to.
        flat.homePage = "home.htm";
        flat.textIndex = true;
        // Must equal the IndexFieldSeparator setting, because the checks split index lines on this
        // string.
        flat.separator = "|";
        all.push_back(flat);

        all.push_back(
            // Chart pages of their own chosen, but no charts: those pages get nothing to show.
            Config("ExampleNoNotesNoCharts", 0,
                   {"IncludeNotes=0", "IncludeAncestorChart=0", "IncludeDescendentChart=0",
                    "SeparateAncestorChart=1", "SeparateDescendentChart=1"}));

        SiteConfig made = Config(
            "MadeUp300SmallPagesSeparateCharts", 300,
            {"IndividualsPerFile=7", "IndexBlockSize=4", "IndexBlocksPerFile=3", "IncludeNotes=1",
             "SeparateAncestorChart=1", "SeparateDescendentChart=1", "NumAncestorGenerations=5",
             "NumDescendentGenerations=4", "IncludePlaceOfBirthInIndex=1", "IndexRequired=1",
             "IndexIncludesGedcomId=1", "IndexFieldSeparator=;;", "HomePage=home.htm",
             "IncludeStyleSheetRef=1", "StyleSheetName=style.css"});
        // These four fields repeat the HomePage, IndexRequired, IndexFieldSeparator and
        // IndexIncludesGedcomId settings above, for the checks' use.
        made.homePage = "home.htm";
        made.textIndex = true;
        made.separator = ";;";
        made.withGedcomId = true;
        all.push_back(made);

        SiteConfig madeFlat = Config(
            "MadeUp300FlatChartsOnPeoplePages", 300,
            {"UseFlatDirectoryStructure=1", "IncludeNotes=1", "IndividualsPerFile=20",
             "IncludePlaceOfBirthInIndex=1", "IndexRequired=1", "HomePage=https://example.org/"});
        // The home page here is an absolute address, so homePage stays empty and no page is
        // written for it.
        madeFlat.textIndex = true;
        all.push_back(madeFlat);

        all.push_back(Config("MadeUp60OnePersonPerPage", 60,
                             {"IndividualsPerFile=1", "IndexBlockSize=1", "IndexBlocksPerFile=1",
                              "IncludeNotes=1", "SeparateAncestorChart=1"}));

        // With no --set values, the exporter reads only the empty settings file that BuildSite
        // writes.
        all.push_back(Config("MadeUp120DefaultSettings", 120, {}));

        // Two files in one tree: their people interleave in the sort order.
        SiteConfig both = Config("ExampleAndMadeUp100InOneTree", 100,
                                 {"IncludeNotes=1", "SeparateAncestorChart=1",
                                  "IndividualsPerFile=9", "IndexRequired=1"});
        // Adds the example tree to the command line ahead of the made-up tree of 100 people.
        both.exampleFirst = true;
        both.textIndex = true;
        all.push_back(both);

        // Tavorin's own style sheet and the search page, in both layouts.
        SiteConfig styled = Config("ExampleStyledWithSearch", 0,
                                   {"BundledStyle=1", "SearchPage=1"});
        styled.configFile = "demo.ini";
        styled.textIndex = true;
        styled.withGedcomId = true;
        all.push_back(styled);
        all.push_back(Config("MadeUp300FlatStyledWithSearch", 300,
                             {"UseFlatDirectoryStructure=1", "BundledStyle=1", "SearchPage=1",
                              "IncludeNotes=1", "IncludePlaceOfBirthInIndex=1"}));
        return all;
    }();
    return configs;
}

// The folder name joins the process id with the suite and test names, and slashes become dashes.
// For example, "Sites/SiteIntegrity" and "PagesParse…/MadeUp60OnePersonPerPage" give
// "tavorin-site-<pid>-Sites-SiteIntegrity-PagesParse…-MadeUp60OnePersonPerPage".
fs::path TestFolder() {
    // current_test_info() returns null when no test is running, and the next line would then
    // dereference it.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name)
        if (c == '/') c = '-';
    fs::path folder =
        fs::temp_directory_path() / ("tavorin-site-" + std::to_string(::getpid()) + "-" + name);
    // Removes whatever an earlier run under the same name left behind, so every test starts from
    // an empty folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

fs::path BuildSite(const SiteConfig& config, const fs::path& folder, std::string& error) {
    const fs::path examples = TAVORIN_EXAMPLES_DIR;
    fs::path site = folder / "site";
    fs::remove_all(site);
    fs::create_directories(site);
    // Used as HOME for the run below, so the exporter is not given the user's real home folder.
    fs::create_directories(folder / "home");

    std::string gedcom;
    // Picks one of three sources: the text given in the config, the example tree when individuals
    // is 0, or a made-up tree of that many people.
    if (!config.gedcomText.empty()) {
        // The name stays relative, and it resolves because RunProgram below starts the exporter
        // with this folder as its working directory.
        gedcom = config.gedcomName;  // relative, as a user would give it
        std::ofstream(folder / gedcom, std::ios::binary) << config.gedcomText;
    } else if (config.individuals == 0) {
        gedcom = (examples / "havranek-utf8.ged").string();
    } else {
        gedcom = (folder / config.gedcomName).string();
        std::ofstream(gedcom, std::ios::binary) << MakeTestTree(config.individuals);
    }
    std::string settings = (folder / "settings.ini").string();
    if (config.configFile.empty()) {
        // An empty file, so that only the --set values change the exporter's settings.
        std::ofstream(settings, std::ios::binary) << "";
    } else {
        settings = (examples / config.configFile).string();
    }
    // Written into the output folder before the export, so that relative home-page links have a
    // target when the site is checked.
    if (!config.homePage.empty())
        std::ofstream(site / config.homePage, std::ios::binary)
            << "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<HTML>\n"
               "<HEAD>\n<TITLE>Home</TITLE>\n</HEAD>\n<BODY>\nHome\n</BODY>\n</HTML>\n";

    std::vector<std::string> arguments{TAVORIN_CLI_PATH, "-q", "-c", settings, "-o", site.string()};
    for (const std::string& setting : config.settings) {
        arguments.push_back("--set");
        arguments.push_back(setting);
    }
    // Placed before the main GEDCOM path so the example tree is imported first.
    if (config.exampleFirst) arguments.push_back((examples / "havranek-utf8.ged").string());
    arguments.push_back(gedcom);
    ProgramRun run =
        RunProgram(arguments, folder, {"HOME=" + (folder / "home").string(), "LC_ALL=C.UTF-8"});
    // On any non-zero exit, the empty path tells the caller to read `error`, which holds the exit
    // code and the exporter's stderr.
    if (run.exit != 0) {
        error = "tavorin-cli ended with " + std::to_string(run.exit) + ": " + run.err;
        return {};
    }
    return site;
}

}  // namespace tavorin::test
