/*
 * Reads the command line in two passes. AnswerHelpOrVersion runs before the window exists and
 * prints help or the version, and ParseWindowArguments then turns what is left into absolute file
 * paths or rejects an unknown option. Both skip the program name at index 0 and both stop treating
 * arguments as options at "--", so a file named "-h" given after "--" is never taken for help.
 */
#include "app/window_arguments.h"

#include <QFileInfo>
#include <ostream>

namespace tavorin {

namespace {

constexpr const char* kUsage =
    "Usage: tavorin [OPTIONS] [GEDCOM_FILE...]\n"
    "\n"
    "Opens the Tavorin window, which imports GEDCOM files into one family tree and writes it\n"
    "as a static web site (HTML 4.01). GEDCOM files named here are imported when the window\n"
    "opens, in this order, as the Import button would.\n"
    "\n"
    "Options:\n"
    "  -h, --help   Print this help and exit\n"
    "  --version    Print the version and exit\n"
    "  --           Take every further argument as a GEDCOM file\n"
    "\n";

bool IsHelp(const QString& argument) {
    return argument == QStringLiteral("-h") || argument == QStringLiteral("--help");
}

bool IsVersion(const QString& argument) {
    return argument == QStringLiteral("--version");
}

}  // namespace

std::optional<int> AnswerHelpOrVersion(const QStringList& arguments, const QString& version,
                                       const QString& settingsFile, std::ostream& out) {
    // The first help or version argument met decides the answer: "tavorin --version -h" prints
    // only the version.
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (argument == QStringLiteral("--")) {
            break;
        }
        if (IsHelp(argument)) {
            out << kUsage << "Settings are read from and saved to " << settingsFile.toStdString()
                << ".\n";
            // The help text ends by naming the settings file, which the usage string itself does
            // not mention.
            return 0;
        }
        if (IsVersion(argument)) {
            out << "tavorin " << version.toStdString() << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> ParseWindowArguments(const QStringList& arguments, WindowArguments& result,
                                        std::ostream& err) {
    // Once "--" has been seen this stays false, so every later argument, even "-x" or a second
    // "--", is taken as a file.
    bool options = true;
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (options && argument == QStringLiteral("--")) {
            options = false;
        } else if (options && (IsHelp(argument) || IsVersion(argument))) {
            // Answered before the window was made.
        } else if (options && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            // A lone "-" has size 1, so it falls through to the file branch instead of being
            // reported here.
            err << "tavorin: unknown option " << argument.toStdString()
                << "\nRun with --help for more information.\n";
            return 2;
        } else {
            // A relative name is resolved against the current folder: "tree.ged" run from folder F
            // becomes F/tree.ged.
            result.files << QFileInfo(argument).absoluteFilePath();
        }
    }
    // No value means the window opens, even when no files were named.
    return std::nullopt;
}

}  // namespace tavorin
