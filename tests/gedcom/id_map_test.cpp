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
    IdMap ids(0);
    EXPECT_EQ(ids.IndexOf("@i1"), 0);
    EXPECT_EQ(ids.IndexOf("@I1"), 1);
    EXPECT_EQ(ids.IndexOf("@I1 "), 2);
    EXPECT_EQ(ids.IndexOf(std::string("@I\0", 3)), 3);
    EXPECT_EQ(ids.IndexOf("@I"), 4);
}

// Short identifiers and ones longer than sixteen bytes, which are stored differently.
std::string Identifier(int i) {
    return i % 3 == 0 ? "@INDIVIDUAL-RECORD-" + std::to_string(i) : "@I" + std::to_string(i);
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

}  // namespace
}  // namespace tavorin
