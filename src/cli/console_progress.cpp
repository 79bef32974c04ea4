/*
 * Shows import and export progress on standard error in three modes. Quiet writes nothing, Plain
 * writes one full line per event, and Terminal keeps a single line that is redrawn in place. An
 * import runs BeginImport, then OnCount calls, then EndImport; an export runs OnStatusText and
 * OnProgress calls, then EndExport. path_ and status_ decide whether a Terminal redraw happens:
 * while one is empty its line is not drawn. lineOpen_ remembers an unfinished redrawn line, so
 * that EndLine ends it with a newline before other output follows.
 */
#include "cli/console_progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace tavorin {

namespace {

constexpr int kBarWidth = 30;
constexpr std::string_view kComplete = "HTML generation complete";

}  // namespace

ConsoleProgress::ConsoleProgress(std::ostream& err, Mode mode, int columns)
    : err_(err), mode_(mode), columns_(columns) {}

// Returns 0 when standard error is no terminal or the ioctl fails; Redraw then never truncates.
int ConsoleProgress::StandardErrorColumns() {
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
}

ConsoleProgress::Mode ConsoleProgress::ModeForStandardError(bool quiet) {
    if (quiet) return Mode::Quiet;
    const char* term = std::getenv("TERM");
    // A TERM that is unset, empty or "dumb" cannot take the erase sequence, so such a terminal
    // gets Plain.
    bool capable = term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
    return capable && isatty(STDERR_FILENO) ? Mode::Terminal : Mode::Plain;
}

void ConsoleProgress::BeginImport(std::string_view path) {
    // path_ is set before DrawImport, which draws nothing while it is empty.
    path_.assign(path);
    if (mode_ == Mode::Plain) err_ << "Importing " << path_ << '\n' << std::flush;
    DrawImport();
}

void ConsoleProgress::OnCount(HeadlessWindowManager::Counter counter, std::uint64_t count) {
    switch (counter) {
        case HeadlessWindowManager::Counter::kIndividuals:
            // The counters are not reset by BeginImport, so they carry on from one file to the
            // next.
            individuals_ = count;
            break;
        case HeadlessWindowManager::Counter::kFamilies:
            families_ = count;
            break;
        case HeadlessWindowManager::Counter::kSorted:
            sorted_ = count;
            break;
    }
    DrawImport();
}

void ConsoleProgress::EndImport(bool completed) {
    // Plain prints the final counts only for a completed import.
    if (mode_ == Mode::Plain && completed) {
        err_ << "Individuals " << individuals_ << "  Families " << families_
             << "  Individuals Sorted " << sorted_ << '\n'
             << std::flush;
    }
    EndLine();
}

void ConsoleProgress::OnStatusText(std::string_view text) {
    // A repeated status is ignored, which keeps the bar's position and avoids duplicate Plain
    // lines.
    if (status_ == text) return;
    status_.assign(text);
    position_ = 0;
    if (mode_ == Mode::Plain) err_ << status_ << '\n' << std::flush;
    DrawExport();
}

void ConsoleProgress::OnProgress(int position) {
    // Clamping keeps `filled` between 0 and kBarWidth.
    position_ = std::clamp(position, 0, 100);
    DrawExport();
}

void ConsoleProgress::EndExport(bool completed) {
    // With the status cleared, a late OnProgress draws nothing.
    status_.clear();
    if (completed) {
        if (mode_ == Mode::Terminal) Redraw(kComplete);
        if (mode_ == Mode::Plain) err_ << kComplete << '\n' << std::flush;
    }
    EndLine();
}

void ConsoleProgress::DrawImport() {
    if (mode_ != Mode::Terminal || path_.empty()) return;
    line_ = "Importing " + path_ + "  Individuals " + std::to_string(individuals_) + "  Families " +
            std::to_string(families_) + "  Individuals Sorted " + std::to_string(sorted_);
    Redraw(line_);
}

void ConsoleProgress::DrawExport() {
    if (mode_ != Mode::Terminal || status_.empty()) return;
    // At 50: filled = 50 * 30 / 100 = 15, giving 15 "#" and 15 "-", and "%3d%%" writes " 50%".
    // Eight bytes hold "100%" and its terminator.
    int filled = position_ * kBarWidth / 100;
    char percent[8];
    std::snprintf(percent, sizeof percent, "%3d%%", position_);
    line_ = status_ + " [" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') +
            "] " + percent;
    Redraw(line_);
}

void ConsoleProgress::Redraw(std::string_view line) {
    if (columns_ > 1) {
        // Count characters, not bytes: a UTF-8 continuation byte starts no character.
        int characters = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
            // The cut comes at the character that would fill the last column, so with 80 columns
            // 79 characters remain and the terminal does not wrap. Cutting at the start of a
            // character never splits a UTF-8 sequence.
            if (++characters == columns_) {
                line = line.substr(0, i);
                break;
            }
        }
    }
    // Back to the start of the line and erase what is left of the previous text.
    err_ << '\r' << line << "\x1b[K" << std::flush;
    // Only a redrawn line is left open; Plain output always ends its own lines.
    lineOpen_ = true;
}

void ConsoleProgress::EndLine() {
    if (lineOpen_) err_ << '\n' << std::flush;
    lineOpen_ = false;
    // Clearing path_ stops later counter updates from drawing an import line.
    path_.clear();
}

}  // namespace tavorin
