/*
 * These tests cover two argument helpers. AnswerHelpOrVersion writes help or version text to the
 * given stream and returns exit code 0, or returns an empty optional and writes nothing when
 * neither was asked for. ParseWindowArguments turns the file arguments into absolute paths kept in
 * order. For an unknown option it returns exit code 2 and writes a message to its error stream.
 * Each test walks a table of cases under SCOPED_TRACE, so a failure names the command line that
 * caused it.
 */
#include "app/window_arguments.h"

#include <gtest/gtest.h>

#include <QDir>
#include <sstream>
#include <string>

#include "app_test_support.h"

namespace tavorin {
namespace {

TEST(WindowArguments, HelpAndVersionAreAnsweredBeforeAnythingElse) {
    struct Case {
        QStringList arguments;
        // An empty string means the arguments must not be answered, so the window would go on to
        // open.
        const char* startOfOutput;  // empty: not answered
    } cases[] = {
        {{"tavorin", "--version"}, "tavorin 3.63\n"},
        {{"tavorin", "a.ged", "--help"}, "Usage: tavorin [OPTIONS] [GEDCOM_FILE...]\n"},
        {{"tavorin", "-platform", "offscreen", "-h"}, "Usage: tavorin"},
        {{"tavorin", "--", "--help"}, ""},
        {{"tavorin", "a.ged"}, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        auto exit =
            AnswerHelpOrVersion(c.arguments, "3.63", "/home/ann/.config/Tavorin/Tavorin.ini", out);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // An empty startOfOutput means no answer is expected: the optional stays empty and nothing
        // is written. The "--" case shows that "--help" after "--" is not taken as an option.
        if (*c.startOfOutput == '\0') {
            EXPECT_FALSE(exit.has_value());
            EXPECT_EQ(out.str(), "");
        } else {
            // Comparing the optional with 0 passes only if it holds a value and that value is 0.
            EXPECT_EQ(exit, 0);
            EXPECT_TRUE(out.str().starts_with(c.startOfOutput)) << out.str();
        }
    }
    std::ostringstream help;
    // The help text must end by naming the settings path passed in, whatever that path is.
    AnswerHelpOrVersion({"tavorin", "--help"}, "3.63", "/home/ann/.config/Tavorin/Tavorin.ini",
                        help);
    EXPECT_TRUE(help.str().ends_with(
        "Settings are read from and saved to /home/ann/.config/Tavorin/Tavorin.ini.\n"))
        << help.str();
}

TEST(WindowArguments, FilesBecomeAbsoluteInTheirOrderAndUnknownOptionsAreRefused) {
    const QString here = QDir::currentPath();
    struct Case {
        QStringList arguments;
        // An empty optional means parsing succeeded and the window should open; 2 is the exit code
        // for a refused command line.
        std::optional<int> exit;
        QStringList files;
        std::string err;
    } cases[] = {
        {{"tavorin"}, std::nullopt, {}, ""},
        {{"tavorin", "b.ged", "/data/a.ged", "sub/c.ged"},
         std::nullopt,
         {here + "/b.ged", "/data/a.ged", here + "/sub/c.ged"},
         ""},
        {{"tavorin", "--", "-odd.ged", "--help"},
         std::nullopt,
         {here + "/-odd.ged", here + "/--help"},
         ""},
        {{"tavorin", "a.ged", "--colour"},
         2,
         {},
         "tavorin: unknown option --colour\nRun with --help for more information.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        WindowArguments result;
        std::ostringstream err;
        EXPECT_EQ(ParseWindowArguments(c.arguments, result, err), c.exit);
        // The files are checked only when parsing succeeded; on a refusal the test asserts nothing
        // about what result holds.
        if (!c.exit) {
            EXPECT_EQ(result.files, c.files);
        }
        // A successful parse must leave the error stream empty, and a refusal must write exactly
        // the two-line message.
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
}  // namespace tavorin
