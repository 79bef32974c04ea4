#pragma once

// The progress display of tavorin-cli on standard error. While a file is imported it shows the
// three counters of the main window; while the site is exported, the status text and a
// percentage bar.
//
// On a terminal one line is redrawn in place (carriage return, erase to the end of the line)
// and ended with a line feed when the phase ends. Anywhere else (a log file, a pipe) it writes
// a few plain lines: one when a file's import starts and one when it ends with its counts, one
// per export status text and one when the export is complete; counters and percentages are not
// repeated there.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "services/headless_window_manager.h"

namespace tavorin {

// Observes the headless window manager that import and export report to.
class ConsoleProgress final : public HeadlessWindowManager::Observer {
  public:
    enum class Mode { Terminal, Plain, Quiet };

    // `columns` is the width of the terminal; a redrawn line is cut to one column less, so
    // that it never wraps (which would defeat the redraw). 0 means no limit.
    ConsoleProgress(std::ostream& err, Mode mode, int columns = 0);
    ConsoleProgress(const ConsoleProgress&) = delete;
    ConsoleProgress& operator=(const ConsoleProgress&) = delete;

    // Terminal when standard error is a terminal that understands the erase sequence (TERM is
    // set and not "dumb"), Plain otherwise; Quiet when `quiet`.
    static Mode ModeForStandardError(bool quiet);
    // The width of the terminal on standard error; 0 when unknown.
    static int StandardErrorColumns();

    void BeginImport(std::string_view path);
    // Ends the import line; `completed` is false after a failed import, whose error then
    // starts on a line of its own.
    void EndImport(bool completed);

    // Ends the export: after a completed one the line (or, in plain mode, a line of its own)
    // reads "HTML generation complete"; after a failed one the line is just ended, so that the
    // error starts on a line of its own.
    void EndExport(bool completed);

    // What the window manager reports.
    void OnStatusText(std::string_view text) override;
    void OnProgress(int position) override;
    void OnCount(HeadlessWindowManager::Counter counter, std::uint64_t count) override;

  private:
    void DrawImport();
    void DrawExport();
    void Redraw(std::string_view line);
    void EndLine();

    std::ostream& err_;
    Mode mode_;
    int columns_;
    std::string path_;
    std::uint64_t individuals_ = 0;
    std::uint64_t families_ = 0;
    std::uint64_t sorted_ = 0;
    std::string status_;
    int position_ = 0;
    bool lineOpen_ = false;
    std::string line_;
};

}  // namespace tavorin
