/*
 * Tests ScanUnsigned and ScanSigned against tables of input text and expected result, plus the
 * wording of the range and integer prompts. The tables pin down the edge cases: leading blanks and
 * a sign are accepted, trailing text after the digits is ignored, text with no digits gives no
 * value, and out-of-range numbers saturate.
 */
#include "app/numeric_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavorin {
namespace {

TEST(NumericField, ReadsUnsignedNumbersAsScanfDoes) {
    struct Case {
        std::string text;
        std::optional<std::uint32_t> value;
    };
    // A minus sign wraps the value modulo 2^32: "-5" gives 4294967296 - 5 = 4294967291. The last
    // two cases expect a 63-character text (62 spaces and one digit) to be read and a 64-character
    // one to fail, with the spaces counted.
    const Case cases[] = {
        {"12", 12u},
        {"12abc", 12u},
        {"  \t7", 7u},
        {"+9", 9u},
        {"-5", 4294967291u},
        {"-0", 0u},
        {"4294967295", 4294967295u},
        {"99999999999999999999", 4294967295u},
        {"-4294967295", 4294967295u},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"+ 5", std::nullopt},
        {std::string(63, ' ') + "5", std::nullopt},
        {std::string(62, ' ') + "5", 5u},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ScanUnsigned(test.text), test.value) << '"' << test.text << '"';
    }
}

TEST(NumericField, ReadsSignedNumbersSaturatingAtTheIntRange) {
    struct Case {
        std::string text;
        std::optional<std::int32_t> value;
    };
    // Overflow saturates at the 32-bit bounds, so "2147483648" reads as 2147483647. A leading
    // letter, unlike a trailing one, leaves no value.
    const Case cases[] = {
        {"3", 3},
        {"-3x", -3},
        {" +100", 100},
        {"2147483648", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"x3", std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ScanSigned(test.text), test.value) << '"' << test.text << '"';
    }
}

TEST(NumericField, RangeMessageNamesBothBounds) {
    EXPECT_EQ(RangeMessage(5, 1000000), "Enter an integer between 5 and 1000000.");
    EXPECT_EQ(kEnterPositiveInteger, "Enter a positive integer.");
    EXPECT_EQ(kEnterInteger, "Enter an integer.");
}

}  // namespace
}  // namespace tavorin
