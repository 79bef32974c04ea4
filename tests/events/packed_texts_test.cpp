/*
 * Tests PackedTexts, an indexed set of byte strings whose object is a single pointer in size.
 * Reading an index past the end gives empty text. Set grows the count to cover its index and
 * leaves the other slots alone. Assign replaces every slot at once. Long texts and many slots must
 * read back unchanged.
 */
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
    // The whole object is one pointer wide, so all slot data lives behind that pointer.
    EXPECT_EQ(sizeof(PackedTexts), sizeof(void*));
}

TEST(PackedTexts, SetKeepsOtherSlotsAndAcceptsEmptyAndAliasedText) {
    PackedTexts texts;
    texts.Set(2, "place");
    // Setting index 2 on an empty store makes the count 3, with slots 0 and 1 empty.
    EXPECT_EQ(texts.Count(), 3u);
    EXPECT_EQ(texts.Get(0), "");
    EXPECT_EQ(texts.Get(2), "place");
    texts.Set(0, "date");
    texts.Set(4, "");
    EXPECT_EQ(texts.Count(), 5u);
    // The source view points into the store's own text, and the test expects "lac" to read back
    // correctly regardless.
    texts.Set(1, texts.Get(2).substr(1, 3));
    EXPECT_EQ(texts.Get(0), "date");
    EXPECT_EQ(texts.Get(1), "lac");
    EXPECT_EQ(texts.Get(2), "place");
    EXPECT_EQ(texts.Get(4), "");
}

TEST(PackedTexts, AssignReplacesAllSlotsAndKeepsBytesExactly) {
    PackedTexts texts;
    texts.Set(0, "old");
    // The length is given explicitly so the embedded NUL is kept; the newline and 0xFF byte must
    // also survive byte for byte.
    std::string binary("a\0b\n\xff", 5);
    std::string longText(40, 'x');
    std::vector<std::string_view> slots{"", binary, longText, ""};
    texts.Assign(slots);
    EXPECT_EQ(texts.Count(), 4u);
    EXPECT_EQ(texts.Get(0), "");
    EXPECT_EQ(texts.Get(1), binary);
    EXPECT_EQ(texts.Get(2), std::string(40, 'x'));
    texts.Assign({});
    EXPECT_EQ(texts.Count(), 0u);
}

TEST(PackedTexts, LongTextsAndManySlotsSwitchToWideOffsets) {
    PackedTexts texts;
    // 300 bytes, like the 300 slots below, is more than 255, the largest value one byte can hold.
    std::string place(300, 'p');
    texts.Set(0, "1900");
    texts.Set(1, place);
    EXPECT_EQ(texts.Get(0), "1900");
    EXPECT_EQ(texts.Get(1), place);
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i) {
        many.push_back(std::to_string(i));
    }
    std::vector<std::string_view> slots(many.begin(), many.end());
    texts.Assign(slots);
    EXPECT_EQ(texts.Count(), 300u);
    EXPECT_EQ(texts.Get(0), "0");
    EXPECT_EQ(texts.Get(256), "256");
    EXPECT_EQ(texts.Get(299), "299");
    // Emptying the last slot does not trim it: the count stays 300 and the neighbouring slot is
    // unchanged.
    texts.Set(299, "");
    EXPECT_EQ(texts.Count(), 300u);
    EXPECT_EQ(texts.Get(298), "298");
    EXPECT_EQ(texts.Get(299), "");
}

}  // namespace
}  // namespace tavorin
