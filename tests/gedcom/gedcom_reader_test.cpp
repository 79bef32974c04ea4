/*
 * Tests for GedcomReader, the cursor that record readers use to walk the lines after a header.
 * Each test builds in-memory text, moves through it with Advance, SkipSubtree and SkipDeeperThan,
 * and checks the current line through Level, Id, Tag and Value. Describe flattens a line to "level
 * id tagnumber [value]", so whole sequences can be compared at once. The tag numbers are the
 * integer values of TagCode.
 */
#include "gedcom/gedcom_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../charset/test_window_manager.h"
#include "charset/character_set.h"
#include "gedcom/text_file_reader.h"

namespace tavorin {
namespace {

// A reader on `records`, which follow a header that selects UTF-8.
GedcomReader OpenRecords(const std::string& records) {
    // The test window manager is installed and also passed to the text reader. Constructing the
    // GedcomReader consumes the header, so the returned reader stands on the first record.
    testing::CountingWindowManager& windowManager = testing::UseTestWindowManager();
    return GedcomReader(
        TextFileReader::FromBytes("0 HEAD\n1 CHAR UTF-8\n" + records, windowManager));
}

// A line with no identifier yields two adjacent spaces, as in "1  4 [Ann /Lee/]".
std::string Describe(const GedcomReader& reader) {
    return std::to_string(reader.Level()) + " " + reader.Id() + " " +
           std::to_string(static_cast<int>(reader.Tag())) + " [" + reader.Value() + "]";
}

// Every line from the current one to the end, as the record readers would see them.
std::vector<std::string> RemainingLines(GedcomReader& reader) {
    std::vector<std::string> lines;
    // The loop stops when the reader reports the end, either at a trailer or when the text runs
    // out. OpenRecords adds no trailer.
    while (!reader.AtEnd()) {
        lines.push_back(Describe(reader));
        reader.Advance();
    }
    return lines;
}

using Lines = std::vector<std::string>;

// CONT adds a newline before its text, and CONC appends its text directly. Only one separator
// space is eaten, so "CONC  half" contributes " half". An empty CONT adds a blank line, and the
// folded lines never show up as lines of their own.
TEST(GedcomReader, FoldsContinuationIntoLineAbove) {
    GedcomReader reader = OpenRecords(
        "0 @N1@ NOTE First\n"
        "1 CONT second\n"
        "1 CONC  half\n"
        "0 @I1@ INDI\n"
        "1 NOTE\n"
        "2 CONT text\n"
        "2 CONT\n"
        "2 CONT more\n"
        "2 CONC  \n"
        "1 NAME Ann /Lee/\n");
    EXPECT_EQ(RemainingLines(reader), (Lines{
                                          "0 @N1 32 [First\nsecond half]",
                                          "0 @I1 2 []",
                                          "1  32 [text\n\nmore ]",
                                          "1  4 [Ann /Lee/]",
                                      }));
}

// Folding happens only one level below the line it continues. Deeper, shallower and same-level
// CONT or CONC lines come through with their own tag codes.
TEST(GedcomReader, LeavesContinuationAtOtherLevelsAsLines) {
    GedcomReader reader = OpenRecords(
        "0 @I1@ INDI\n"
        "1 NOTE one\n"
        "3 CONT deeper\n"
        "2 CONC two\n"
        "1 CONT same level\n");
    EXPECT_EQ(RemainingLines(reader), (Lines{
                                          "0 @I1 2 []",
                                          "1  32 [one]",
                                          "3  33 [deeper]",
                                          "2  34 [two]",
                                          "1  33 [same level]",
                                      }));
}

// Lines after TRLR are never reached. Advance and SkipSubtree past the end leave the reader at its
// end with an empty value.
TEST(GedcomReader, TrailerEndsInput) {
    GedcomReader reader = OpenRecords(
        "0 @I1@ INDI\n"
        "0 TRLR\n"
        "0 @I2@ INDI\n");
    EXPECT_EQ(RemainingLines(reader), Lines{"0 @I1 2 []"});
    reader.Advance();
    reader.SkipSubtree();
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Value(), "");
}

TEST(GedcomReader, TrailerLongFormEndsInputToo) {
    // The reader is already at its end when it is returned, because the first record line is the
    // long-form trailer.
    GedcomReader reader = OpenRecords("0 TRAILER\n0 @I2@ INDI\n");
    EXPECT_TRUE(reader.AtEnd());
}

// Empty lines, blank lines, CRLF endings and lines holding just one visible character are all
// passed over. A final line with no line end is still read.
TEST(GedcomReader, PassesOverBlankAndOneCharacterLines) {
    GedcomReader reader = OpenRecords(
        "\n"
        "   \t \n"
        "0 @I1@ INDI\n"
        "1\n"
        "  x\n"
        "1 NAME Ann\n"
        "\r\n"
        "1 SEX F");  // no line end after the last line
    EXPECT_EQ(RemainingLines(reader), (Lines{
                                          "0 @I1 2 []",
                                          "1  4 [Ann]",
                                          "1  61 [F]",
                                      }));
}

// SkipSubtree from BIRT at level 1 stops at the next line of level 1 or less, which is DEAT.
// SkipDeeperThan(0) from the level-2 DATE stops at the next level-0 record.
TEST(GedcomReader, SkipsSubtrees) {
    GedcomReader reader = OpenRecords(
        "0 @I1@ INDI\n"
        "1 BIRT\n"
        "2 DATE 1900\n"
        "3 NOTE deep\n"
        "2 PLAC Leeds\n"
        "1 DEAT\n"
        "2 DATE 1970\n"
        "0 @I2@ INDI\n"
        "1 NAME Bo\n");
    reader.Advance();
    ASSERT_EQ(reader.Tag(), TagCode::kBirt);
    reader.SkipSubtree();
    EXPECT_EQ(Describe(reader), "1  7 []");
    reader.Advance();
    EXPECT_EQ(Describe(reader), "2  19 [1970]");
    reader.SkipDeeperThan(0);
    EXPECT_EQ(Describe(reader), "0 @I2 2 []");
    reader.SkipSubtree();
    EXPECT_TRUE(reader.AtEnd());
}

TEST(GedcomReader, ReadsPointerValues) {
    GedcomReader reader = OpenRecords(
        "0 @F3@ FAM\n"
        "1 HUSB  @I1@\n"
        "1 NOTE Not a pointer\n");
    // Starting from "stale" shows that a line with no value clears the out parameter and reports
    // false.
    std::string id = "stale";
    EXPECT_FALSE(reader.ValueAsPointer(id));
    EXPECT_EQ(id, "");
    // The identifier is copied before advancing and checked last, to show the copy still holds it
    // after the reader has moved on.
    const std::string recordId = reader.Id();
    reader.Advance();
    // The pointer is found past the extra leading space.
    EXPECT_TRUE(reader.ValueAsPointer(id));
    EXPECT_EQ(id, "@I1");
    reader.Advance();
    EXPECT_FALSE(reader.ValueAsPointer(id));
    EXPECT_EQ(recordId, "@F3");
}

TEST(GedcomReader, AdvancingPastEndStaysAtEnd) {
    GedcomReader reader = OpenRecords("0 @I1@ INDI\n");
    reader.Advance();
    EXPECT_TRUE(reader.AtEnd());
    reader.Advance();
    // Once at the end, no form of skipping moves the reader, and the empty end state reads as
    // level 0 with an unknown tag.
    reader.SkipDeeperThan(-1);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Level(), 0);
    EXPECT_EQ(reader.Tag(), TagCode::kUnknown);
}

}  // namespace
}  // namespace tavorin
