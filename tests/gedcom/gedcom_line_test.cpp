/*
 * Tests for SplitGedcomLine, which splits one raw line into level, identifier, tag code and value,
 * and for PointerInValue, which finds an "@" identifier at the start of a value. Splitting decodes
 * the value through the globally selected character set, so each splitting test selects one first.
 * The character set stays selected after a test ends, so a test that changes it restores ASCII.
 */
#include "gedcom/gedcom_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../charset/test_window_manager.h"
#include "charset/character_set.h"

namespace tavorin {
namespace {

// One input line and the four fields SplitGedcomLine should produce from it.
struct SplitCase {
    std::string text;
    int level;
    std::string id;
    TagCode tag;
    std::string value;
};

TEST(GedcomLine, SplitsLevelIdentifierTagAndValue) {
    testing::UseTestWindowManager();
    SelectCharacterSet(CharacterEncoding::kAscii);
    // The cases show that a single separator is eaten and any further leading spaces stay in the
    // value, trailing blanks are kept, a missing level reads as 0 and an oversized one saturates
    // at INT_MAX, tags match case-sensitively, and an identifier keeps its opening "@" but not its
    // closing one.
    const SplitCase cases[] = {
        {"1 NAME John /Smith/", 1, "", TagCode::kName, "John /Smith/"},
        {"0 @I1@ INDI", 0, "@I1", TagCode::kIndi, ""},
        {"2 DATE  1 JAN 1900", 2, "", TagCode::kDate, " 1 JAN 1900"},
        {"1 NOTE kept  \t", 1, "", TagCode::kNote, "kept  \t"},
        {"1 NAME ", 1, "", TagCode::kName, ""},
        {"1 ADDR", 1, "", TagCode::kAddr, ""},
        {" \t 1\tNAME\tJohn", 1, "", TagCode::kName, "John"},
        {"1   BIRTH", 1, "", TagCode::kBirt, ""},
        {"1 char UTF-8", 1, "", TagCode::kUnknown, "UTF-8"},
        {"1 SOUR Parish register", 1, "", TagCode::kUnknown, "Parish register"},
        {"NAME John", 0, "", TagCode::kName, "John"},
        {"12 _WITN @I7@", 12, "", TagCode::kWitn, "@I7@"},
        {"99999999999 NOTE x", INT_MAX, "", TagCode::kNote, "x"},
        {"0 @F12@FAM", 0, "@F12", TagCode::kFam, ""},
        {"0 @N1@   NOTE  text", 0, "@N1", TagCode::kNote, " text"},
        {"0 @@ INDI", 0, "@", TagCode::kIndi, ""},
        {"0 @I1@", 0, "@I1", TagCode::kUnknown, ""},
        // Without a closing "@" the identifier loses its last byte and nothing follows it.
        {"0 @I1", 0, "@I", TagCode::kUnknown, ""},
        {"0 @I1 INDI", 0, "@I1 IND", TagCode::kUnknown, ""},
    };
    // One GedcomLine is reused across all cases, so each split must overwrite every field, for
    // example clearing the identifier left by "0 @I1@ INDI" when the next line has none.
    GedcomLine line;
    for (const SplitCase& c : cases) {
        SplitGedcomLine(c.text, line);
        EXPECT_EQ(line.level, c.level) << c.text;
        EXPECT_EQ(line.id, c.id) << c.text;
        EXPECT_EQ(line.tag, c.tag) << c.text;
        EXPECT_EQ(line.value, c.value) << c.text;
    }
}

TEST(GedcomLine, DecodesOnlyTheValue) {
    testing::UseTestWindowManager();
    SelectCharacterSet(CharacterEncoding::kAnsel);
    GedcomLine line;
    // The same byte appears in the identifier and the value, so the test shows that only the value
    // is decoded.
    SplitGedcomLine(
        "1 @X\xE2@ NAME Ren\xE2"
        "e /M\xE8uller/",
        line);
    EXPECT_EQ(line.id, "@X\xE2");
    EXPECT_EQ(line.value, "Ren\xC3\xA9 /M\xC3\xBCller/");
    // The selection is global and would otherwise carry ANSEL decoding into later tests.
    SelectCharacterSet(CharacterEncoding::kAscii);
}

TEST(GedcomLine, FindsPointerInValue) {
    const struct {
        const char* value;
        bool isPointer;
        const char* id;
    } cases[] = {
        {"@F3@", true, "@F3"}, {" \t@F3@", true, "@F3"}, {"@F3@ extra", true, "@F3"},
        {"@F3", true, "@F"},   {"@", true, ""},          {"", false, ""},
        {"F3@", false, ""},    {"  ", false, ""},
    };
    for (const auto& c : cases) {
        // Starting from "stale" proves the out parameter is always written, to an empty view when
        // no pointer is found.
        std::string_view id = "stale";
        // Leading blanks are skipped and text after the closing "@" is ignored. Without a closing
        // "@", the last byte is dropped: "@F3" gives "@F", and a lone "@" still counts as a
        // pointer with an empty identifier.
        EXPECT_EQ(PointerInValue(c.value, id), c.isPointer) << c.value;
        EXPECT_EQ(id, c.id) << c.value;
    }
}

}  // namespace
}  // namespace tavorin
