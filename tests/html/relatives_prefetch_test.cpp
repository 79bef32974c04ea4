#include "html/relatives_prefetch.h"

#include <gtest/gtest.h>

#include <string>

#include "small_tree.h"

namespace tavorin {
namespace {

class Prefetch : public testing::SmallTreeTest {};

// Prefetching reads the tree only; what matters is that damaged and unusual trees neither
// hang it nor make it read where it must not (the sanitizer builds check the latter).
TEST_F(Prefetch, EndsOnLoopsWideFamiliesAndMissingRecords) {
    std::string records =
        // I1 is his own grandfather: F1 (I2, I3) -> I1, F2 (I1, I4) -> I2.
        "0 @I1@ INDI\n1 NAME Loop /One/\n1 FAMC @F1@\n1 FAMS @F2@\n"
        "0 @I2@ INDI\n1 NAME Loop /Two/\n1 FAMC @F2@\n1 FAMS @F1@\n"
        "0 @I3@ INDI\n1 NAME Loop /Three/\n1 FAMS @F1@\n"
        "0 @I4@ INDI\n1 NAME Loop /Four/\n1 FAMS @F2@\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
        "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I4@\n1 CHIL @I2@\n"
        // A family with more children than one generation's prefetch takes, and a pointer to
        // a family that is never defined.
        "0 @I5@ INDI\n1 NAME Wide /Parent/\n1 FAMS @F3@\n1 FAMS @F9@\n1 FAMC @F8@\n"
        "0 @F3@ FAM\n1 HUSB @I5@\n";
    for (int child = 100; child < 500; ++child) {
        records += "1 CHIL @I" + std::to_string(child) + "@\n";
    }
    for (int child = 100; child < 500; ++child) {
        records += "0 @I" + std::to_string(child) +
                   "@ INDI\n1 NAME A Rather Long Given Name /Child/\n1 FAMC @F3@\n";
    }
    Import(records);

    RelativesPrefetch prefetch(tree);
    for (const int id : {1, 2, 5, 100}) {
        prefetch.Prefetch(Record(id), 1000, 1000);
        prefetch.Prefetch(Record(id), 0, -5);
    }
    prefetch.Prefetch(-1, 3, 3);
    prefetch.Prefetch(static_cast<std::int64_t>(tree.individualSlotCount()) + 10, 3, 3);
    SUCCEED();
}

}  // namespace
}  // namespace tavorin
