#include "gedcom/id_map.h"

#include <gtest/gtest.h>

#include <string>

namespace tavorin {
namespace {

TEST(IdMap, NumbersNewIdentifiersFromBaseInOrderOfFirstUse) {
    IdMap ids(7);
    EXPECT_EQ(ids.IndexOf("@I2"), 7);
    EXPECT_EQ(ids.IndexOf("@I1"), 8);
    EXPECT_EQ(ids.IndexOf("@I2"), 7);
    EXPECT_EQ(ids.IndexOf(""), 9);
    EXPECT_EQ(ids.IndexOf(""), 9);
    EXPECT_EQ(ids.Base(), 7);
    EXPECT_EQ(ids.Size(), 3u);
}

TEST(IdMap, ComparesIdentifiersBytewise) {
    // Numbered identifiers are placed by their number, so the table holds look-alikes that
    // differ in leading zeros, prefix, or digits past what a number can hold.
    const std::string identifiers[] = {
        "@i1",
        "@I1",
        "@I1 ",
        std::string("@I\0", 3),
        "@I",
        "@I01",
        "@I001",
        "@1",
        "@01",
        "1",
        "",
        "@I10",
        "@J1",
        "@I1234567890123456789",
        "@I234567890123456789",
        "@I11",
        "@I17",
        "@I33",
    };
    IdMap ids(0);
    for (std::size_t i = 0; i < std::size(identifiers); ++i) {
        EXPECT_EQ(ids.IndexOf(identifiers[i]), static_cast<std::int64_t>(i)) << identifiers[i];
    }
    for (std::size_t i = 0; i < std::size(identifiers); ++i) {
        EXPECT_EQ(ids.IndexOf(identifiers[i]), static_cast<std::int64_t>(i)) << identifiers[i];
    }
}

// Numbered and unnumbered identifiers, short ones and ones longer than sixteen bytes (which
// are stored differently), several prefixes.
std::string Identifier(int i) {
    switch (i % 4) {
        case 0:
            return "@INDIVIDUAL-RECORD-" + std::to_string(i);
        case 1:
            return "@I" + std::to_string(i);
        case 2:
            return "@P" + std::to_string(i) + "X";
        default:
            return "@" + std::to_string(i * 7);
    }
}

TEST(IdMap, KeepsEveryIdentifierAcrossGrowth) {
    IdMap ids(100);
    for (int i = 0; i < 50000; ++i) {
        ASSERT_EQ(ids.IndexOf(Identifier(i)), 100 + i);
    }
    for (int i = 49999; i >= 0; --i) {
        ASSERT_EQ(ids.IndexOf(Identifier(i)), 100 + i);
    }
    EXPECT_EQ(ids.IndexOf("@INDIVIDUAL-RECORD-1"), 100 + 50000);
    EXPECT_EQ(ids.Size(), 50001u);
}

// Identifiers that read as the same number must stay apart.
TEST(IdMap, KeepsNumberedIdentifiersApartFromLookalikes) {
    IdMap ids(0);
    EXPECT_EQ(ids.IndexOf("@I12"), 0);
    EXPECT_EQ(ids.IndexOf("@I012"), 1);
    EXPECT_EQ(ids.IndexOf("@F12"), 2);
    EXPECT_EQ(ids.IndexOf("@12"), 3);
    EXPECT_EQ(ids.IndexOf("I12"), 4);
    EXPECT_EQ(ids.IndexOf("@I1"), 5);
    EXPECT_EQ(ids.IndexOf("@I2"), 6);
    EXPECT_EQ(ids.IndexOf("@I1 2"), 7);
    EXPECT_EQ(ids.IndexOf("@I0"), 8);
    EXPECT_EQ(ids.IndexOf("@I00"), 9);
    EXPECT_EQ(ids.IndexOf("@I1234567890"), 10);
    EXPECT_EQ(ids.IndexOf("@I12"), 0);
    EXPECT_EQ(ids.IndexOf("@I012"), 1);
    EXPECT_EQ(ids.IndexOf("@I0"), 8);
    EXPECT_EQ(ids.IndexOf("@I1234567890"), 10);
    EXPECT_EQ(ids.Size(), 11u);
}

// A number far beyond the others, entered first, keeps its entry while the table grows.
TEST(IdMap, FindsAFarNumberAfterTheTableHasGrownPastIt) {
    IdMap ids(5);
    EXPECT_EQ(ids.IndexOf("@I900000"), 5);
    for (int i = 0; i < 300000; ++i) {
        ASSERT_EQ(ids.IndexOf("@I" + std::to_string(i)), 6 + i);
    }
    EXPECT_EQ(ids.IndexOf("@I900000"), 5);
    EXPECT_EQ(ids.IndexOf("@I900001"), 6 + 300000);
    EXPECT_EQ(ids.IndexOf("@I900000"), 5);
    for (const char* prefix : {"@A", "@B", "@C", "@D", "@E", "@F"}) {
        ASSERT_EQ(ids.IndexOf(std::string(prefix) + "1"),
                  ids.IndexOf(std::string(prefix) + "1"));
    }
    EXPECT_EQ(ids.Size(), 300002u + 6u);
}

}  // namespace
}  // namespace tavorin
