#pragma once

// The command line of the desktop program:
//
//   tavorin [OPTIONS] [GEDCOM_FILE...]
//
// The files are imported once the window is shown, in the order given, as if chosen in the
// Import dialog; this is how a file manager opens a GEDCOM file with Tavorin. "--" ends the
// options, so that a file may start with "-".

#include <QStringList>
#include <iosfwd>
#include <optional>

namespace tavorin {

// Answers --help (-h) and --version, which need no window and so no display: called on the
// program's arguments (its name first) before Qt starts. Returns no value when neither is
// given before "--"; otherwise writes the help (which names `settingsFile`) or "tavorin " +
// `version` to `out` and returns 0, the program's exit status.
std::optional<int> AnswerHelpOrVersion(const QStringList& arguments, const QString& version,
                                       const QString& settingsFile, std::ostream& out);

struct WindowArguments {
    // Absolute paths (relative ones are taken from the current folder), in the order given.
    QStringList files;
};

// Reads the arguments that QApplication left (its own, such as -platform or -style, are taken
// out) into `result`. Returns no value when the window should open; 2, the exit status, after
// an unknown option, which is reported on `err`.
std::optional<int> ParseWindowArguments(const QStringList& arguments, WindowArguments& result,
                                        std::ostream& err);

}  // namespace tavorin
