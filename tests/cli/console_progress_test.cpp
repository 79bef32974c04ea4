/*
 * Drives ConsoleProgress through a fixed import-then-export sequence and compares the exact stream
 * text for each mode. Terminal mode rewrites one line in place: each draw starts with a carriage
 * return and ends with the erase sequence, and a newline is written only when a phase ends. Plain
 * mode writes only the import header, the final counts, each status text and the closing line.
 * Quiet writes nothing. The later tests cover failed phases and cutting a terminal line to a given
 * width.
 */
#include "cli/console_progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tavorin {
namespace {

using Counter = HeadlessWindowManager::Counter;

// Counts arrive interleaved and repeated. Terminal mode redraws on each call, while Plain prints
// only the totals known when EndImport(true) arrives.
void ImportAndExport(ConsoleProgress& progress) {
    progress.BeginImport("a.ged");
    progress.OnCount(Counter::kIndividuals, 500);
    progress.OnCount(Counter::kFamilies, 200);
    progress.OnCount(Counter::kIndividuals, 612);
    progress.OnCount(Counter::kFamilies, 230);
    progress.OnCount(Counter::kSorted, 612);
    progress.EndImport(true);
    progress.OnStatusText("Exporting Surnames");
    progress.OnStatusText("Exporting Index Files");
    progress.OnProgress(0);
    progress.OnProgress(50);
    progress.OnStatusText("Exporting Individuals");
    progress.OnProgress(100);
    progress.EndExport(true);
}

TEST(ConsoleProgress, TerminalRedrawsOneLinePerPhase) {
    std::ostringstream err;
    ConsoleProgress progress(err, ConsoleProgress::Mode::Terminal);
    ImportAndExport(progress);
    const std::string erase = "\x1b[K";
    // The bar is thirty characters wide, so 50% fills 30*50/100 = 15 cells with '#', as the
    // expected text shows. The percent is right-aligned in three places.
    const std::string bar0 = "[------------------------------]";
    // Each OnStatusText draws its line at 0%, and OnProgress(0) then redraws the same text. That
    // is why "Exporting Index Files" appears twice with an empty bar.
    EXPECT_EQ(err.str(),
              "\rImporting a.ged  Individuals 0  Families 0  Individuals Sorted 0" + erase +
                  "\rImporting a.ged  Individuals 500  Families 0  Individuals Sorted 0" + erase +
                  "\rImporting a.ged  Individuals 500  Families 200  Individuals Sorted 0" + erase +
                  "\rImporting a.ged  Individuals 612  Families 200  Individuals Sorted 0" + erase +
                  "\rImporting a.ged  Individuals 612  Families 230  Individuals Sorted 0" + erase +
                  "\rImporting a.ged  Individuals 612  Families 230  Individuals Sorted 612" +
                  erase + "\n" + "\rExporting Surnames " + bar0 + "   0%" + erase +
                  "\rExporting Index Files " + bar0 + "   0%" + erase + "\rExporting Index Files " +
                  bar0 + "   0%" + erase +
                  "\rExporting Index Files [###############---------------]  50%" + erase +
                  "\rExporting Individuals " + bar0 + "   0%" + erase +
                  "\rExporting Individuals [##############################] 100%" + erase +
                  "\rHTML generation complete" + erase + "\n");
}

TEST(ConsoleProgress, PlainWritesAFewWholeLines) {
    std::ostringstream err;
    ConsoleProgress progress(err, ConsoleProgress::Mode::Plain);
    ImportAndExport(progress);
    EXPECT_EQ(err.str(),
              "Importing a.ged\n"
              "Individuals 612  Families 230  Individuals Sorted 612\n"
              "Exporting Surnames\n"
              "Exporting Index Files\n"
              "Exporting Individuals\n"
              "HTML generation complete\n");
}

TEST(ConsoleProgress, QuietWritesNothing) {
    std::ostringstream err;
    ConsoleProgress progress(err, ConsoleProgress::Mode::Quiet);
    ImportAndExport(progress);
    EXPECT_EQ(err.str(), "");
}

// 7% of thirty cells is 2.1, drawn as two '#'. A failed export only closes the terminal line with
// a newline, and Plain adds nothing after the status text.
TEST(ConsoleProgress, FailedExportEndsTheLineWithoutCompletion) {
    std::ostringstream terminal, plain;
    ConsoleProgress onTerminal(terminal, ConsoleProgress::Mode::Terminal);
    ConsoleProgress onPlain(plain, ConsoleProgress::Mode::Plain);
    for (ConsoleProgress* progress : {&onTerminal, &onPlain}) {
        progress->OnStatusText("Exporting Individuals");
        progress->OnProgress(7);
        progress->EndExport(false);
    }
    EXPECT_EQ(terminal.str(),
              "\rExporting Individuals [------------------------------]   0%\x1b[K"
              "\rExporting Individuals [##----------------------------]   7%\x1b[K\n");
    EXPECT_EQ(plain.str(), "Exporting Individuals\n");
}

// The expected text stops inside the file name but keeps each multibyte letter whole, so the width
// counts characters, not bytes. The counts part of the line is cut off entirely.
TEST(ConsoleProgress, TerminalLineIsCutToTheWidthInCharacters) {
    std::ostringstream err;
    ConsoleProgress progress(err, ConsoleProgress::Mode::Terminal, 21);
    progress.BeginImport("Ærø/Æblegård.ged");
    progress.EndImport(true);
    EXPECT_EQ(err.str(), "\rImporting Ærø/Æblegå\x1b[K\n");
}

// A failed import still closes the terminal line showing the zero counts drawn by BeginImport.
// Plain omits the counts line that a successful EndImport writes.
TEST(ConsoleProgress, FailedImportEndsTheLineWithoutCounts) {
    std::ostringstream terminal, plain;
    ConsoleProgress onTerminal(terminal, ConsoleProgress::Mode::Terminal);
    ConsoleProgress onPlain(plain, ConsoleProgress::Mode::Plain);
    for (ConsoleProgress* progress : {&onTerminal, &onPlain}) {
        progress->BeginImport("bad.ged");
        progress->EndImport(false);
    }
    EXPECT_EQ(terminal.str(),
              "\rImporting bad.ged  Individuals 0  Families 0  Individuals Sorted 0\x1b[K\n");
    EXPECT_EQ(plain.str(), "Importing bad.ged\n");
}

}  // namespace
}  // namespace tavorin
