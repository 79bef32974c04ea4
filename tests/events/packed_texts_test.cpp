#include "events/packed_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tavorin {
namespace {

TEST(PackedTexts, EmptyHoldsNothingAndReadsEmpty) {
    PackedTexts texts;
    EXPECT_EQ(texts.Count(), 0u);
    EXPECT_EQ(texts.Get(0), "");
    EXPECT_EQ(texts.Get(7), "");
    EXPECT_EQ(sizeof(PackedTexts), sizeof(void*));
}

TEST(PackedTexts, SetKeepsOtherSlotsAndAcceptsEmptyAndAliasedText) {
    PackedTexts texts;
    texts.Set(2, "place");
    EXPECT_EQ(texts.Count(), 3u);
    EXPECT_EQ(texts.Get(0), "");
    EXPECT_EQ(texts.Get(2), "place");
    texts.Set(0, "date");
    texts.Set(4, "");
    EXPECT_EQ(texts.Count(), 5u);
    texts.Set(1, texts.Get(2).substr(1, 3));
    EXPECT_EQ(texts.Get(0), "date");
    EXPECT_EQ(texts.Get(1), "lac");
    EXPECT_EQ(texts.Get(2), "place");
    EXPECT_EQ(texts.Get(4), "");
}

TEST(PackedTexts, AssignReplacesAllSlotsAndKeepsBytesExactly) {
    PackedTexts texts;
    texts.Set(0, "old");
    std::string binary("a\0b\n\xff", 5);
    std::vector<std::string_view> slots{"", binary, std::string(40, 'x'), ""};
    texts.Assign(slots);
    EXPECT_EQ(texts.Count(), 4u);
    EXPECT_EQ(texts.Get(0), "");
    EXPECT_EQ(texts.Get(1), binary);
    EXPECT_EQ(texts.Get(2), std::string(40, 'x'));
    texts.Assign({});
    EXPECT_EQ(texts.Count(), 0u);
}

}  // namespace
}  // namespace tavorin
