#pragma once

// The command line of tavorin-cli:
//
//   tavorin-cli [OPTIONS] GEDCOM_FILE...
//   tavorin-cli [-c FILE] [-s KEY=VALUE]... --list-settings
//
// Reading it only checks its form; whether a --set key exists and whether the files can be
// read is decided when the run starts.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_store.h"

namespace tavorin {

// One --set KEY=VALUE, split at the first "=". The value may be empty or hold further "=".
struct SettingOverride {
    std::string key;
    std::string value;
};

struct CliArguments {
    // The GEDCOM files, in the order given; at least one.
    std::vector<std::string> gedcomFiles;
    // -o, --output: replaces the Folder setting when given (an empty folder is allowed).
    std::optional<std::string> outputFolder;
    // -c, --config: the settings file to read instead of the user's Tavorin.ini.
    std::optional<std::string> configFile;
    // -s, --set, in the order given; a later override of the same key wins.
    std::vector<SettingOverride> overrides;
    bool noExport = false;
    bool openInBrowser = false;
    bool quiet = false;
    // --list-settings: print the settings of this run instead of reading any file.
    bool listSettings = false;
    // --living-report: instead of exporting, write the list of everyone who counts as living
    // (tab-separated) to this file.
    std::optional<std::string> livingReport;
};

// "tavorin-cli " followed by the version text, e.g. "tavorin-cli 3.63".
std::string CliVersionText();

// Reads argv into `arguments`. Returns no value when the run should go on. Otherwise the run
// ends with the returned exit status: 0 after --help or --version (printed to `out`; the help
// names the settings file and the default output folder that `environment` gives), 2 after a
// usage error (reported to `err` by ReportUsageError).
std::optional<int> ParseCliArguments(int argc, const char* const* argv, CliArguments& arguments,
                                     std::ostream& out, std::ostream& err,
                                     const EnvironmentLookup& environment = ProcessEnvironment());

// Writes "tavorin-cli: " + message and the hint to --help to `err`; returns 2, the exit
// status of a usage error.
int ReportUsageError(std::ostream& err, std::string_view message);

}  // namespace tavorin
