/*
 * Checks IniFile, settings text held in memory. Lookup matches section and key names regardless of
 * case, trims spaces and removes one pair of matching quotes. ReadSetting cuts a value to a buffer
 * size, and ParseSettingInt reads numbers like atoi. Set rewrites only the line of its key, or
 * appends the key or its section. ReadIniFile must tell a missing file from one that cannot be
 * read.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <climits>

#include "settings_test_support.h"

namespace tavorin {
namespace {

TEST(IniFile, FindsKeysWithProfileSemantics) {
    const IniFile file(
        "top=ignored\n"
        "[Output]\n"
        "; Folder=commented\n"
        "  folder  =  /home/me/site  \n"
        "NoEquals\n"
        "Quoted=\"  padded  \"\n"
        "Single='x'\n"
        "Unmatched=\"x'\n"
        "Folder=second wins not\n"
        "[LINKS]\r\n"
        "HomePage=http://example.org/\r\n"
        "[output]\n"
        "Late=in a second OUTPUT section\n");
    struct Case {
        std::string_view section;
        std::string_view key;
        std::optional<std::string_view> expected;
    };
    // Lines before any section, commented lines and lines without = are never found. Only the
    // first section with the name is searched, so Late in the second output section is missing,
    // and the first Folder line wins over the later one.
    const Case cases[] = {
        {"OUTPUT", "Folder", "/home/me/site"},
        {"output", "FOLDER", "/home/me/site"},
        {"OUTPUT", "Quoted", "  padded  "},
        {"OUTPUT", "Single", "x"},
        {"OUTPUT", "Unmatched", "\"x'"},
        {"OUTPUT", "NoEquals", std::nullopt},
        {"OUTPUT", "Late", std::nullopt},
        {"LINKS", "HomePage", "http://example.org/"},
        {"", "top", std::nullopt},
        {"MISSING", "Folder", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file.Find(c.section, c.key), c.expected) << c.section << "/" << c.key;
    }
}

TEST(IniFile, ReadSettingCutsTextAtBufferSizeLessOne) {
    const std::string longText(400, 'x');
    const IniFile file("[LINKS]\nHomePage=" + longText + "\n");
    // A buffer of 300 holds 299 characters and the terminator, so the 400-character value comes
    // back with 299. The default is cut the same way: a size of 4 keeps "def".
    EXPECT_EQ(ReadSetting(file, "LINKS", "HomePage", "", 300), std::string(299, 'x'));
    EXPECT_EQ(ReadSetting(file, "LINKS", "HomePage", "", 401), longText);
    EXPECT_EQ(ReadSetting(file, "LINKS", "EMailAddress", "default", 300), "default");
    EXPECT_EQ(ReadSetting(file, "LINKS", "EMailAddress", "default", 4), "def");
}

TEST(IniFile, ParsesNumbersLikeAtoi) {
    struct Case {
        std::string_view text;
        int expected;
    };
    // Parsing stops at the first byte that is not part of a decimal number, so 0x10 gives 0 and "-
    // 5" gives 0. Values beyond the int range stop at INT_MAX or INT_MIN instead of wrapping.
    const Case cases[] = {
        {"12abc", 12},
        {"  42", 42},
        {"-7", -7},
        {"+8", 8},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"\t\n15 ", 15},
        {"0x10", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSettingInt(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(IniFile, ReplacingKeyKeepsEveryOtherByte) {
    const std::string before =
        "; Tavorin settings\r\n"
        "[OUTPUT]\r\n"
        "  Folder = /old/site \r\n"
        "IndividualsPerFile=20\r\n"
        "\r\n"
        "[LINKS]\r\n"
        "HomePage=x";
    IniFile file(before);
    file.Set("output", "FOLDER", "/new/site");
    // The rewritten line loses its indent and the spaces around =, but it keeps the CR LF ending,
    // and every other line is left byte for byte.
    EXPECT_EQ(file.Text(),
              "; Tavorin settings\r\n"
              "[OUTPUT]\r\n"
              "Folder=/new/site\r\n"
              "IndividualsPerFile=20\r\n"
              "\r\n"
              "[LINKS]\r\n"
              "HomePage=x");
}

TEST(IniFile, AppendsKeyToItsSectionAndSectionToTheEnd) {
    IniFile file(
        "[OUTPUT]\n"
        "Folder=/site\n"
        "\n"
        "[LINKS]\n"
        "HomePage=x");
    file.Set("OUTPUT", "IncludeNotes", "1");
    file.Set("LINKS", "EMailAddress", "me@example.org");
    file.Set("ACTIONS", "OpenInBrowser", "0");
    // A new key goes after the last key of its section, before the blank line that follows it. A
    // new section goes at the end, and the last line first gets the newline it lacked.
    EXPECT_EQ(file.Text(),
              "[OUTPUT]\n"
              "Folder=/site\n"
              "IncludeNotes=1\n"
              "\n"
              "[LINKS]\n"
              "HomePage=x\n"
              "EMailAddress=me@example.org\n"
              "[ACTIONS]\n"
              "OpenInBrowser=0\n");

    IniFile empty;
    // In an empty file, Set creates the section header and the key line, each ending in LF.
    empty.Set("CONTROL", "MIGRATED", "1");
    EXPECT_EQ(empty.Text(), "[CONTROL]\nMIGRATED=1\n");
}

// A document whose last line ends in a lone CR (a CR LF cut short): a key added to that line's
// section, or a section added after it, still gets a line of its own, and the last line keeps
// its value.
TEST(IniFile, AppendsAfterALastLineEndingInCarriageReturn) {
    IniFile sameSection("[x\r");
    sameSection.Set("X", "key", "s");
    EXPECT_EQ(sameSection.Text(), "[x\r\nkey=s\n");
    EXPECT_EQ(sameSection.Find("X", "key"), "s");

    IniFile newSection("[x\r\nK=\r");
    newSection.Set("OUTPUT", "Folder", "/site");
    EXPECT_EQ(newSection.Text(), "[x\r\nK=\r\n[OUTPUT]\r\nFolder=/site\r\n");
    // The CR after K= is not taken as part of the value, so K reads back as empty.
    EXPECT_EQ(newSection.Find("x", "K"), "");
    EXPECT_EQ(newSection.Find("OUTPUT", "Folder"), "/site");
}

TEST(IniFile, WrittenValuesReadBackUnchanged) {
    // Each value would be trimmed or unquoted on reading if written bare, so Set must write it so
    // that Find returns it exactly.
    const std::string_view values[] = {" ", "\t", " padded ", "\"quoted\"", "'q'", "\"", "a=b;c"};
    for (std::string_view value : values) {
        IniFile file;
        file.Set("INDEX_FILE", "IndexFieldSeparator", value);
        EXPECT_EQ(file.Find("INDEX_FILE", "IndexFieldSeparator"), value) << file.Text();
    }

    IniFile file("[LINKS]\nHomePage=a\n");
    // A newline inside a value is written as a space, so it cannot start a key line of its own.
    file.Set("LINKS", "HomePage", "line\nInjected=1");
    EXPECT_EQ(file.Text(), "[LINKS]\nHomePage=line Injected=1\n");
    EXPECT_EQ(file.Find("LINKS", "Injected"), std::nullopt);
}

TEST(IniFile, ReadIniFileTellsMissingFromUnreadable) {
    testing::ScratchFolder scratch;
    IniFile file("[stale]\n");
    const std::filesystem::path missing = scratch.path() / "none.ini";
    IniReadResult result = ReadIniFile(missing, file);
    EXPECT_EQ(result.status, IniReadStatus::Missing);
    EXPECT_EQ(result.message, missing.string() + ": No such file or directory");
    // A missing file also empties an IniFile that held stale text before the call.
    EXPECT_EQ(file.Text(), "");

    // A directory exists but cannot be read as a file, so it counts as Failed and not as Missing.
    result = ReadIniFile(scratch.path(), file);
    EXPECT_EQ(result.status, IniReadStatus::Failed);
    EXPECT_EQ(result.message, scratch.path().string() + ": Is a directory");

    testing::WriteFile(scratch.path() / "a.ini", "[A]\nb=c\n");
    result = ReadIniFile(scratch.path() / "a.ini", file);
    EXPECT_EQ(result.status, IniReadStatus::Loaded);
    EXPECT_EQ(file.Text(), "[A]\nb=c\n");
}

}  // namespace
}  // namespace tavorin
