// tavorin-cli: GEDCOM files in, a family-tree web site out. See cli/cli_run.h for the
// contract of a run and cli/cli_arguments.h for the command line.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/browser_launcher.h"
#include "cli/cli_arguments.h"
#include "cli/cli_run.h"
#include "cli/console_progress.h"
#include "gedcom/family_tree.h"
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
    tavorin::CliContext context{
        std::cout,
        std::cerr,
        windowManager,
        progress,
        tavorin::ProcessEnvironment(),
        [](std::string_view path) { return tavorin::OpenInDefaultBrowser(path); }};
    std::unique_ptr<tavorin::FamilyTree> tree;
    context.keepTree = &tree;
    int status = tavorin::RunCli(arguments, context);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // Every page is closed by now. A tree of a million people is tens of millions of small
    // records; freeing them one by one would only delay the exit, which returns all memory at
    // once. So the program ends here without running destructors.
    std::_Exit(status);
}
