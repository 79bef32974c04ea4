/*
 * Defines the tavorin-cli command line with CLI11. ParseCliArguments declares each option, binding
 * it either to a local or straight to a CliArguments field, and then parses. Help and version
 * requests become exit status 0, and parse errors become status 2 through ReportUsageError. After
 * parsing it checks option combinations that CLI11 is not told about. Values held in locals are
 * copied into the optional fields only when the option was actually given.
 */
#include "cli/cli_arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>

#include "services/version.h"

namespace tavorin {

namespace {

// The heading of --help.
constexpr const char* kDescription =
    "Imports GEDCOM files into one family tree and writes it as a static web site\n"
    "(HTML 4.01), using the settings of Tavorin.ini.";

// Ends the help footer, so --help lists every exit status.
constexpr const char* kExitStatus =
    "Exit status: 0 success, 1 an import failed, 2 usage error, 3 the export failed.";

// Shared by the flag declaration and the scan of argv ahead of parsing, so both look for exactly
// the same word.
constexpr std::string_view kListSettings = "--list-settings";

// Where this user's settings and site are, as this run would find them.
std::string HelpFooter(const EnvironmentLookup& environment) {
    // Builds the footer from the same environment the run uses, so help shows this user's real
    // settings path and default folder.
    return "Settings are read from " + SettingsFilePath(environment).string() +
           "\n(the desktop program's settings; -c reads another file instead).\n"
           "The site goes into the Folder setting, or while that is empty into\n" +
           DefaultOutputFolder(environment) + "\n\n" + kExitStatus;
}

}  // namespace

std::string CliVersionText() {
    return std::string("tavorin-cli ") + kVersionText;
}

// Returns the status so that callers can write "return ReportUsageError(...)".
int ReportUsageError(std::ostream& err, std::string_view message) {
    err << "tavorin-cli: " << message << "\nRun with --help for more information.\n";
    return 2;
}

std::optional<int> ParseCliArguments(int argc, const char* const* argv, CliArguments& arguments,
                                     std::ostream& out, std::ostream& err,
                                     const EnvironmentLookup& environment) {
    CLI::App app{kDescription, "tavorin-cli"};
    // The footer is computed on every parse, not only when help is requested.
    app.footer(HelpFooter(environment));
    app.set_version_flag("--version", CliVersionText(), "Print the version and exit");

    // These three are parsed into locals; output and config reach the optional fields only when
    // count() shows they were given. So "-o ''" still sets an empty folder.
    std::string output;
    std::string config;
    std::vector<std::string> overrides;
    CLI::Option* outputOption =
        app.add_option("-o,--output", output, "Output folder (overrides the Folder setting)")
            ->type_name("DIR");
    CLI::Option* configOption =
        app.add_option("-c,--config", config,
                       "Settings file to read instead of the user's Tavorin.ini; the command "
                       "line never writes settings")
            ->type_name("FILE");
    // One value per -s, so that "-s KEY=VALUE file.ged" leaves the file a positional.
    app.add_option("-s,--set", overrides,
                   "Override one setting for this run; KEY is any key of Tavorin.ini, in any "
                   "letter case (repeatable)")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    // Flags write straight into `arguments`, which keep their defaults when the flag is absent.
    app.add_flag("--no-export", arguments.noExport, "Import and report the counts only");
    std::string livingReport;
    // The option pointer is kept so that count() can tell a given empty FILE from an absent
    // option.
    CLI::Option* livingReportOption =
        app.add_option("--living-report", livingReport,
                       "Instead of exporting, write everyone who counts as living (by "
                       "LivingYears, and RESN restrictions) to FILE, tab-separated: GEDCOM "
                       "file, identifier, name and the rule that decided")
            ->type_name("FILE");
    app.add_flag("--open", arguments.openInBrowser,
                 "Open the surname list in the default browser afterwards");
    app.add_flag("-q,--quiet", arguments.quiet, "No progress output");
    // Declared as a flag; the exact word is also looked for in argv before parsing.
    app.add_flag(std::string(kListSettings), arguments.listSettings,
                 "Print every key that --set accepts: its section, its value for this run (after "
                 "-c and -s) and its default; no GEDCOM file is read");
    // Files are needed for everything but the list of settings. Asked for beforehand, so that
    // the usage line shows them as required.
    bool listing = std::any_of(argv + std::min(argc, 1), argv + argc,
                               [](const char* word) { return word == kListSettings; });
    // The scan starts after argv[0] and stays empty when argc is 0. It only matches the bare word,
    // not a "--list-settings=..." form. With the word present, no file is required, so the later
    // check, rather than CLI11, reports any files that were given.
    app.add_option("GEDCOM_FILE", arguments.gedcomFiles,
                   "GEDCOM files, imported in this order into one tree")
        ->required(!listing)
        ->type_name("");

    try {
        // parse throws to end early, for help and version as well as for errors.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForVersion& version) {
        // what() carries the text given to set_version_flag, namely CliVersionText().
        out << version.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& error) {
        return ReportUsageError(err, error.what());
    }

    // Only reachable with files given, since listing makes them optional.
    if (arguments.listSettings && !arguments.gedcomFiles.empty()) {
        return ReportUsageError(err, "--list-settings reads no GEDCOM files");
    }
    // Without an export there is no surname list to open.
    if (arguments.noExport && arguments.openInBrowser) {
        return ReportUsageError(err, "--open cannot be used with --no-export");
    }
    // The conflicts are checked before anything is stored, so a rejected command line leaves
    // livingReport unset.
    if (livingReportOption->count() > 0) {
        if (arguments.noExport || arguments.openInBrowser) {
            return ReportUsageError(err,
                                    "--living-report exports nothing; it cannot be used "
                                    "with --no-export or --open");
        }
        arguments.livingReport = livingReport;
    }
    if (outputOption->count() > 0) arguments.outputFolder = output;
    if (configOption->count() > 0) arguments.configFile = config;
    for (const std::string& text : overrides) {
        // Splits at the first "=": "Folder=a=b" gives key "Folder" and value "a=b", and "Key="
        // gives an empty value. "=x" and "Key" are rejected.
        std::size_t equals = text.find('=');
        if (equals == std::string::npos || equals == 0) {
            return ReportUsageError(err, "--set expects KEY=VALUE, not \"" + text + "\"");
        }
        arguments.overrides.push_back({text.substr(0, equals), text.substr(equals + 1)});
    }
    // No value means the run goes on; whether each key exists is decided later.
    return std::nullopt;
}

}  // namespace tavorin
