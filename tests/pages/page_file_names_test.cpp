/*
 * Checks how exported page files are named. A record's number is split into pages, the page number
 * is written as a seven-digit base-36 code, and a kind prefix is put in front, with a kind folder
 * before that unless the layout is flat.
 */
#include "pages/page_file_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../settings/partition_guard.h"

namespace tavorin {
namespace {

// Digits run 0-9 then a-z, zero-padded to seven places. Seven digits hold even the largest 32-bit
// number: 4294967295 gives 1z141z3.
TEST(PageFileNames, PageCodeIsSevenBase36Digits) {
    const struct {
        std::uint32_t number;
        const char* code;
    } cases[] = {
        {0, "0000000"},    {35, "000000z"},   {36, "0000010"},          {37, "0000011"},
        {1295, "00000zz"}, {1296, "0000100"}, {4294967295u, "1z141z3"},
    };
    for (const auto& c : cases) {
        // The leading x checks that the code is appended after existing text rather than replacing
        // it.
        std::string text = "x";
        AppendPageCode(c.number, text);
        EXPECT_EQ(text, std::string("x") + c.code) << c.number;
    }
}

TEST(PageFileNames, EachKindHasItsFolderAndPrefix) {
    // With pages of 20, numbers 0 to 19 share page 0, and 37 * 20 = 740 is page 37, written 11 in
    // base 36.
    testing::PartitionGuard partition(20, 15, 5, false);
    EXPECT_EQ(PeopleFileName(CurrentPageLayout(), 0), "people/p0000000.htm");
    EXPECT_EQ(PeopleFileName(CurrentPageLayout(), 19), "people/p0000000.htm");
    EXPECT_EQ(PeopleFileName(CurrentPageLayout(), 20), "people/p0000001.htm");
    EXPECT_EQ(PeopleFileName(CurrentPageLayout(), 37 * 20), "people/p0000011.htm");
    EXPECT_EQ(AncestorChartFileName(CurrentPageLayout(), 37 * 20 + 19), "acharts/a0000011.htm");
    EXPECT_EQ(DescendentChartFileName(CurrentPageLayout(), 37 * 20), "dcharts/d0000011.htm");
    EXPECT_EQ(NotesFileName(CurrentPageLayout(), 37 * 20), "notes/n0000011.htm");
    EXPECT_EQ(RelationshipNotesFileName(CurrentPageLayout(), 37 * 20), "mnotes/m0000011.htm");
    // Index pages here break at 75: entry 74 stays on page 0 and 75 starts page 1. Passing true
    // drops the folder even in a foldered layout.
    EXPECT_EQ(IndexFileName(CurrentPageLayout(), 74, false), "index/x0000000.htm");
    EXPECT_EQ(IndexFileName(CurrentPageLayout(), 75, false), "index/x0000001.htm");
    EXPECT_EQ(IndexFileName(CurrentPageLayout(), 75, true), "x0000001.htm");
}

TEST(PageFileNames, FlatLayoutHasNoFolders) {
    // With 1 as the first number each record gets its own page, so 36 becomes page 10 in base 36.
    testing::PartitionGuard partition(1, 15, 5, true);
    EXPECT_EQ(PeopleFileName(CurrentPageLayout(), 36), "p0000010.htm");
    EXPECT_EQ(AncestorChartFileName(CurrentPageLayout(), 36), "a0000010.htm");
    EXPECT_EQ(DescendentChartFileName(CurrentPageLayout(), 36), "d0000010.htm");
    EXPECT_EQ(NotesFileName(CurrentPageLayout(), 36), "n0000010.htm");
    EXPECT_EQ(RelationshipNotesFileName(CurrentPageLayout(), 36), "m0000010.htm");
    // Entry 150 is two full index pages of 75 in, hence page 2, with or without the flag.
    EXPECT_EQ(IndexFileName(CurrentPageLayout(), 150, false), "x0000002.htm");
    EXPECT_EQ(IndexFileName(CurrentPageLayout(), 150, true), "x0000002.htm");
}

}  // namespace
}  // namespace tavorin
