#include "html/relatives_prefetch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "small_tree.h"

namespace tavorin {
namespace {

class Prefetch : public testing::SmallTreeTest {};

// The walks only ask for memory, so the pages cannot show whether they reach what the entries
// read: they count the records they find. I1's parents I2 and I3 have parents I4-I5 and
// I6-I7; I1 and I8 have I9, who with I10 has I11.
TEST_F(Prefetch, WalksReachTheRelativesTheChartsDraw) {
    Import("0 @I1@ INDI\n1 NAME Self /One/\n1 FAMC @F1@\n1 FAMS @F2@\n"
           "0 @I2@ INDI\n1 NAME Father /One/\n1 FAMC @F3@\n1 FAMS @F1@\n"
           "0 @I3@ INDI\n1 NAME Mother /Two/\n1 FAMC @F4@\n1 FAMS @F1@\n"
           "0 @I4@ INDI\n1 NAME A /Gp/\n1 FAMS @F3@\n0 @I5@ INDI\n1 NAME B /Gp/\n1 FAMS @F3@\n"
           "0 @I6@ INDI\n1 NAME C /Gp/\n1 FAMS @F4@\n0 @I7@ INDI\n1 NAME D /Gp/\n1 FAMS @F4@\n"
           "0 @I8@ INDI\n1 NAME Wife /Three/\n1 FAMS @F2@\n"
           "0 @I9@ INDI\n1 NAME Son /One/\n1 FAMC @F2@\n1 FAMS @F5@\n"
           "0 @I10@ INDI\n1 NAME Daughter-in-law /Four/\n1 FAMS @F5@\n"
           "0 @I11@ INDI\n1 NAME Grandson /One/\n1 FAMC @F5@\n"
           "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
           "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I8@\n1 CHIL @I9@\n"
           "0 @F3@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n1 CHIL @I2@\n"
           "0 @F4@ FAM\n1 HUSB @I6@\n1 WIFE @I7@\n1 CHIL @I3@\n"
           "0 @F5@ FAM\n1 HUSB @I9@\n1 WIFE @I10@\n1 CHIL @I11@\n");
    const std::vector<std::int64_t> sorted{Record(1)};
    struct Case {
        int ancestors, descendants;
        std::size_t found;
    };
    // Three generations each way: I1, I2-I7 (6), the partners of F2 (I1 again, I8), I9, the
    // partners of F5 (I9 again, I10) and I11. Two each way: I1, I2-I3, I1 and I8, I9, I9 and
    // I10. Charts of one generation, or none, still walk two: the entry names parents,
    // partners and children.
    for (const Case& c : {Case{3, 3, 13}, Case{2, 2, 8}, Case{1, 0, 8}, Case{3, 2, 12}}) {
        RelativesPrefetch prefetch(tree, c.ancestors, c.descendants);
        prefetch.Before(sorted, 0);
        EXPECT_EQ(prefetch.IndividualsFound(), c.found)
            << c.ancestors << " ancestor and " << c.descendants << " descendant generations";
    }
}

// A run of entries: each walk starts kLead entries ahead, so that every entry's walk is
// complete before the entry is written, whether the run starts at its first place or later.
TEST_F(Prefetch, RunsOfEntriesWalkEveryEntryOnce) {
    std::string records;
    for (int id = 1; id <= 60; ++id) {
        records += "0 @I" + std::to_string(id) + "@ INDI\n1 NAME Single /Person/\n";
    }
    Import(records);
    std::vector<std::int64_t> sorted;
    for (int id = 1; id <= 60; ++id) {
        sorted.push_back(Record(id));
    }
    RelativesPrefetch prefetch(tree, 4, 3);
    for (std::size_t counter = 0; counter < 20; ++counter) {
        prefetch.Before(sorted, counter);
        EXPECT_EQ(prefetch.IndividualsFound(), counter + RelativesPrefetch::kLead - 1);
    }
    // A jump to another chunk starts afresh from there; its last entries have no walks
    // beyond the end of the list.
    prefetch.Before(sorted, 50);
    EXPECT_EQ(prefetch.IndividualsFound(), 19 + RelativesPrefetch::kLead - 1 + 10);
    for (std::size_t counter = 51; counter < sorted.size(); ++counter) {
        prefetch.Before(sorted, counter);
    }
    EXPECT_EQ(prefetch.IndividualsFound(), 19 + RelativesPrefetch::kLead - 1 + 10);
}

// What matters for damaged and unusual trees is that they neither hang the walks nor make
// them read where they must not (the sanitizer builds check the latter).
TEST_F(Prefetch, EndsOnLoopsWideFamiliesAndMissingRecords) {
    std::string records =
        // I1 is his own grandfather: F1 (I2, I3) -> I1, F2 (I1, I4) -> I2.
        "0 @I1@ INDI\n1 NAME Loop /One/\n1 FAMC @F1@\n1 FAMS @F2@\n"
        "0 @I2@ INDI\n1 NAME Loop /Two/\n1 FAMC @F2@\n1 FAMS @F1@\n"
        "0 @I3@ INDI\n1 NAME Loop /Three/\n1 FAMS @F1@\n"
        "0 @I4@ INDI\n1 NAME Loop /Four/\n1 FAMS @F2@\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
        "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I4@\n1 CHIL @I2@\n"
        // A family with more children than the walks take at once, and a pointer to a family
        // that is never defined.
        "0 @I5@ INDI\n1 NAME Wide /Parent/\n1 FAMS @F3@\n1 FAMS @F9@\n1 FAMC @F8@\n"
        "0 @F3@ FAM\n1 HUSB @I5@\n";
    for (int child = 100; child < 5000; ++child) {
        records += "1 CHIL @I" + std::to_string(child) + "@\n";
    }
    for (int child = 100; child < 5000; ++child) {
        records += "0 @I" + std::to_string(child) +
                   "@ INDI\n1 NAME A Rather Long Given Name /Child/\n1 FAMC @F3@\n1 FAMS @F3@\n";
    }
    Import(records);

    const std::vector<std::int64_t> sorted{Record(1), Record(2), Record(5), Record(100), -1,
                                           static_cast<std::int64_t>(tree.individualSlotCount()) +
                                               10};
    for (const auto& [ancestors, descendants] : {std::pair{1000, 1000}, std::pair{0, -5}}) {
        RelativesPrefetch prefetch(tree, ancestors, descendants);
        for (std::size_t counter = 0; counter < sorted.size(); ++counter) {
            prefetch.Before(sorted, counter);
        }
        // Every child of the wide family is its own partner and child again: the walks stop at
        // their cap of generations and of tasks a step.
        EXPECT_LT(prefetch.IndividualsFound(), 200000u);
    }
}

}  // namespace
}  // namespace tavorin
