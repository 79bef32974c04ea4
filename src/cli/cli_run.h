#pragma once

// One run of tavorin-cli after its arguments were read: the settings, the imports in the
// given order into one tree, the export, the summary and the optional browser launch. It uses
// the same settings, import and export code as the desktop program.
//
// Exit statuses: 0 success; 1 an import failed (stderr "Import failed: " + the import's
// message); 2 a usage error (an unknown --set key, a settings file that cannot be read);
// 3 the export failed (stderr "Export failed: " + the message; a tree without individuals is
// not exported and fails with "the tree holds no individuals", leaving the folder untouched).
// On success stdout ends with "Individuals: N" and "Families: M" and, after an export,
// "Site: " + the absolute path of surnames.htm. Warnings go to stderr as "Warning: ...", among
// them "Warning: could not open the browser: <why>" after --open; they leave the exit status
// at 0. No settings file is ever written.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "cli/cli_arguments.h"
#include "cli/console_progress.h"
#include "services/window_manager_interface.h"
#include "settings/settings_store.h"

namespace tavorin {

class FamilyTree;

struct CliContext {
    std::ostream& out;
    std::ostream& err;
    // Must report its progress, status and counters to `progress`.
    IWindowManager& windowManager;
    ConsoleProgress& progress;
    // Finds the user's settings file and the default output folder.
    EnvironmentLookup environment;
    // Opens a page in the browser; returns an empty text or why it could not.
    std::function<std::string(std::string_view path)> openInBrowser;
    // When set, the run hands its tree over here as it ends instead of destroying it, so that
    // a program about to exit need not free a large tree record by record.
    std::unique_ptr<FamilyTree>* keepTree = nullptr;
};

int RunCli(const CliArguments& arguments, CliContext& context);

}  // namespace tavorin
