/*
 * Checks the tag table in both directions. LookUpTag turns exact text into a TagCode, and
 * NamesOfTag turns a code back into its tag and long form. The first test is a table of inputs
 * with their expected codes. The second walks every code from 0 to 62 and feeds both names back
 * into LookUpTag.
 */
#include "gedcom/tag_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tavorin {
namespace {

// Matching is exact. A tag and its long form share one code, so HEAD and HEADER both give kHead. A
// trailing blank, an extra letter, another letter case or the empty string each give kUnknown.
TEST(TagTable, FindsTagsAndLongFormsExactly) {
    const struct {
        const char* text;
        TagCode code;
    } cases[] = {
        {"HEAD", TagCode::kHead},
        {"HEADER", TagCode::kHead},
        {"CHAR", TagCode::kChar},
        {"CHARACTER", TagCode::kChar},
        {"FAM", TagCode::kFam},
        {"FAMILY", TagCode::kFam},
        {"CHR", TagCode::kChr},
        {"ADULT_CHRISTENING", TagCode::kChra},
        {"_WITN", TagCode::kWitn},
        {"_WITNESS", TagCode::kWitn},
        {"ORDNINATION", TagCode::kOrdn},
        {"PROBBATE", TagCode::kProb},
        {"MARR_CONTRACT", TagCode::kMarc},
        {"CENSUS", TagCode::kCens},
        {"TRLR", TagCode::kTrlr},
        {"TRAILER", TagCode::kTrlr},
        // Neither the correct spellings nor other letter cases are in the table.
        {"ORDINATION", TagCode::kUnknown},
        {"PROBATE", TagCode::kUnknown},
        {"char", TagCode::kUnknown},
        {"Head", TagCode::kUnknown},
        {"", TagCode::kUnknown},
        {"SOUR", TagCode::kUnknown},
        {"HEAD ", TagCode::kUnknown},
        {"ADULT_CHRISTENINGS", TagCode::kUnknown},
    };
    for (const auto& c : cases) {
        // Streaming c.text into the failure message names the row that failed.
        EXPECT_EQ(LookUpTag(c.text), c.code) << c.text;
    }
}

TEST(TagTable, EveryRowRoundTripsAndCodeFiveIsUnused) {
    int rows = 0;
    // Codes 5 and 61 have empty names and are skipped, so the 63 codes give 61 rows. The final
    // count fails if a code moves into or out of those gaps.
    for (int code = 0; code <= 62; ++code) {
        const TagNames names = NamesOfTag(static_cast<TagCode>(code));
        if (code == 5 || code == 61) {
            EXPECT_TRUE(names.tag.empty()) << code;
            continue;
        }
        ++rows;
        EXPECT_EQ(static_cast<int>(LookUpTag(names.tag)), code) << names.tag;
        EXPECT_EQ(static_cast<int>(LookUpTag(names.longForm)), code) << names.longForm;
    }
    EXPECT_EQ(rows, 61);
}

}  // namespace
}  // namespace tavorin
