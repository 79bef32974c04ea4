/*
 * Tests for header parsing, which runs when a GedcomReader is constructed, so opening text alone
 * exercises it. They cover mapping CHAR values to encodings, refusing inexact values with
 * runtime_error and a bad first line with out_of_range, and choosing the character set for later
 * lines. The chosen set is global and persists between opens. Several tests depend on that,
 * opening one file only to set up the state for the next.
 */
#include "gedcom/header.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../charset/test_window_manager.h"
#include "charset/ansel.h"
#include "charset/character_set.h"
#include "charset/iso8859.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/text_file_reader.h"

namespace tavorin {
namespace {

GedcomReader Open(const std::string& bytes) {
    testing::CountingWindowManager& windowManager = testing::UseTestWindowManager();
    return GedcomReader(TextFileReader::FromBytes(bytes, windowManager));
}

// The error text that opening `bytes` raises, with the exception type checked.
template <typename Exception>
std::string FailureOf(const std::string& bytes) {
    // Distinct return strings for a wrong exception type and for no exception make a failing
    // comparison show what actually happened.
    try {
        Open(bytes);
    } catch (const Exception& failure) {
        return failure.what();
    } catch (...) {
        return "unexpected exception type";
    }
    return "no exception";
}

// Several spellings collapse to one encoding: ANSI, IBMPC and IBM WINDOWS to kAnsi, and UTF-8,
// UTF-16 and UNICODE to kUnicode.
TEST(Header, MapsEveryCharValue) {
    const struct {
        const char* value;
        CharacterEncoding code;
    } cases[] = {
        {"ANSI", CharacterEncoding::kAnsi},        {"ASCII", CharacterEncoding::kAscii},
        {"ANSEL", CharacterEncoding::kAnsel},      {"UTF-8", CharacterEncoding::kUnicode},
        {"IBMPC", CharacterEncoding::kAnsi},       {"UTF-16", CharacterEncoding::kUnicode},
        {"UNICODE", CharacterEncoding::kUnicode},  {"ISO 8859-1", CharacterEncoding::kIso8859_1},
        {"IBM WINDOWS", CharacterEncoding::kAnsi},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodingOfCharValue(c.value), c.code) << c.value;
    }
}

// Matching is exact, so a difference in case, a hyphen, a trailing or doubled space, or an empty
// value each raise the same error.
TEST(Header, RefusesCharValuesNotWrittenExactly) {
    for (const char* value :
         {"ansel", "Ansel", "UTF8", "ISO-8859-1", "ANSEL ", "", "IBM  WINDOWS", "UNICODE2"}) {
        EXPECT_EQ(
            FailureOf<std::runtime_error>(std::string("0 HEAD\n1 CHAR ") + value + "\n0 TRLR\n"),
            "Unrecognised character encoding in Gedcom file")
            << value;
    }
}

// CHAR is found among other level-1 lines, and its VERS child does not disturb it. The record line
// after the header is then decoded as ANSEL.
TEST(Header, SelectsCharacterSetForFollowingLines) {
    GedcomReader reader = Open(
        "0 HEAD\n"
        "1 SOUR Program\n"
        "2 VERS 1.0\n"
        "1 CHAR ANSEL\n"
        "2 VERS 1985\n"
        "1 GEDC\n"
        "0 @I1@ INDI\n"
        "1 NAME Ren\xE2"
        "e /M\xE8uller/\n");
    EXPECT_NE(dynamic_cast<Ansel*>(&CurrentCharacterSet()), nullptr);
    EXPECT_EQ(reader.Id(), "@I1");
    reader.Advance();
    EXPECT_EQ(reader.Value(), "Ren\xC3\xA9 /M\xC3\xBCller/");
}

// Long forms of HEAD and CHAR are accepted, and a later CHAR replaces an earlier one. ANSI selects
// the ISO8859 set.
TEST(Header, CharacterLongFormAndLastCharWins) {
    Open("0 HEADER\n1 CHARACTER UTF-8\n0 TRLR\n");
    EXPECT_NE(dynamic_cast<UTF8*>(&CurrentCharacterSet()), nullptr);
    Open("0 HEAD\n1 CHAR ANSEL\n1 CHAR ANSI\n0 TRLR\n");
    EXPECT_NE(dynamic_cast<ISO8859*>(&CurrentCharacterSet()), nullptr);
}

// The second file has no CHAR line, so its NOTE is decoded with the ANSEL set left by the first
// open.
TEST(Header, WithoutCharKeepsPreviousImportsSet) {
    Open("0 HEAD\n1 CHAR ANSEL\n0 TRLR\n");
    GedcomReader reader = Open(
        "0 HEAD\n1 SOUR X\n0 @N1@ NOTE \xE2"
        "e\n");
    EXPECT_NE(dynamic_cast<Ansel*>(&CurrentCharacterSet()), nullptr);
    EXPECT_EQ(reader.Value(), "\xC3\xA9");
}

TEST(Header, CharBelowLevelOneIsPassedOver) {
    Open("0 HEAD\n1 CHAR UTF-8\n0 TRLR\n");
    // Only level-1 CHAR lines count, so an unknown value at level 2 neither raises nor replaces
    // the UTF-8 set chosen just before.
    Open("0 HEAD\n1 SOUR X\n2 CHAR ANSEL\n2 CHAR nonsense\n0 TRLR\n");
    EXPECT_NE(dynamic_cast<UTF8*>(&CurrentCharacterSet()), nullptr);
}

TEST(Header, LeavesReaderOnFirstRecord) {
    // The blank line between header and record is passed over. A header with no records leaves the
    // reader at its end.
    GedcomReader reader = Open("0 HEAD\n1 CHAR ASCII\n\n0 @S1@ SUBM\n1 NAME Me\n");
    EXPECT_EQ(reader.Level(), 0);
    EXPECT_EQ(reader.Id(), "@S1");
    reader.Advance();
    EXPECT_EQ(reader.Value(), "Me");

    GedcomReader headerOnly = Open("0 HEAD\n1 CHAR ASCII\n");
    EXPECT_TRUE(headerOnly.AtEnd());
}

TEST(Header, RefusesFileNotStartingWithHead) {
    // The first non-blank line must be exactly "0 HEAD": a record first, a bare level, an extended
    // tag or lower case are all refused.
    for (const char* bytes : {"0 @S1@ SUBM\n0 HEAD\n", "0\n  \n1\n", "0 HEADS\n", "0 head\n"}) {
        EXPECT_EQ(FailureOf<std::out_of_range>(bytes), "Invalid GedCom file header") << bytes;
    }
}

}  // namespace
}  // namespace tavorin
