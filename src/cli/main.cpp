// tavorin-cli: GEDCOM files in, a family-tree web site out. See cli/cli_run.h for the
// contract of a run and cli/cli_arguments.h for the command line.
#include <clocale>
#include <iostream>

#include "cli/browser_launcher.h"
#include "cli/cli_arguments.h"
#include "cli/cli_run.h"
#include "cli/console_progress.h"
#include "services/headless_window_manager.h"

int main(int argc, char** argv) {
    // Collation, upper-casing and the page banner follow the user's locale, as in the window.
    std::setlocale(LC_ALL, "");

    tavorin::CliArguments arguments;
    if (auto exit = tavorin::ParseCliArguments(argc, argv, arguments, std::cout, std::cerr))
        return *exit;

    tavorin::ConsoleProgress progress(
        std::cerr, tavorin::ConsoleProgress::ModeForStandardError(arguments.quiet));
    tavorin::HeadlessWindowManager windowManager;
    windowManager.SetObserver(&progress);
    tavorin::CliContext context{std::cout,
                                std::cerr,
                                windowManager,
                                progress,
                                tavorin::ProcessEnvironment(),
                                tavorin::OpenInDefaultBrowser};
    int status = tavorin::RunCli(arguments, context);
    std::cout.flush();
    return status;
}
