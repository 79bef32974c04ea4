/*
 * Checks the small text helpers: both trim forms strip only spaces and tabs from the ends,
 * ReplaceByte swaps every matching byte, and EqualsIgnoreCase folds ASCII letters only.
 */
#include "services/text_helpers.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

TEST(TextHelpers, TrimBlanksRemovesOnlySpacesAndTabs) {
    struct Case {
        std::string_view input;
        std::string_view expected;
    };
    const Case cases[] = {
        {"", ""},
        {"  \t", ""},
        {" \tSmith\t ", "Smith"},
        {"John  Henry", "John  Henry"},
        {"\nSmith\r", "\nSmith\r"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimBlanks(c.input), c.expected) << "input: '" << c.input << "'";
        std::string inPlace(c.input);
        TrimBlanksInPlace(inPlace);
        EXPECT_EQ(inPlace, c.expected) << "input: '" << c.input << "'";
    }
}

TEST(TextHelpers, ReplaceByteReplacesEveryOccurrence) {
    std::string path = "C:\\Users\\me\\site";
    ReplaceByte(path, '\\', '/');
    EXPECT_EQ(path, "C:/Users/me/site");
}

TEST(TextHelpers, EqualsIgnoreCaseFoldsAsciiLettersOnly) {
    EXPECT_TRUE(EqualsIgnoreCase("ANSEL", "ansel"));
    EXPECT_TRUE(EqualsIgnoreCase("", ""));
    EXPECT_FALSE(EqualsIgnoreCase("ANSE", "ansel"));
    // É and é differ in their second UTF-8 byte, which is no ASCII letter, so they are not folded
    // together.
    EXPECT_FALSE(EqualsIgnoreCase("\xC3\x89", "\xC3\xA9"));
}

}  // namespace
}  // namespace tavorin
