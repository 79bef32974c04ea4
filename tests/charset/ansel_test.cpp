#include "charset/ansel.h"

#include <gtest/gtest.h>

#include <string>

#include "test_window_manager.h"

namespace tavorin {
namespace {

struct AnselCase {
    const char* name;
    std::string input;
    std::string expected;
};

TEST(Ansel, DecodesLettersMarksAndSymbols) {
    testing::UseTestWindowManager();
    Ansel ansel;
    const AnselCase cases[] = {
        {"acute before e", "\xE2\x65", "\xC3\xA9"},
        {"mark inside a word", "Ren\xE2\x65 M\xE8uller", "Ren\xC3\xA9 M\xC3\xBCller"},
        {"l with stroke", "\xA1\xB1", "\xC5\x81\xC5\x82"},
        {"mark at the end dropped", "abc\xE8", "abc"},
        {"only marks", "\xE2\xE3", ""},
        {"diaeresis before a space", "\xE8 ", " \xCC\x88"},
        {"DEL and unmapped bytes vanish",
         "a\x7F\x80\xAF\xBB\xC9\xD0\xFD\xFF"
         "b",
         "ab"},
        {"controls pass", "a\tb\x01\xA1", "a\tb\x01\xC5\x81"},
        {"euro and squares", "\xC8\xBE\xBF", "\xE2\x82\xAC\xE2\x96\xA1\xE2\x96\xA0"},
        {"C7 and CF both sharp s, CE plain e", "\xC7\xCF\xCE",
         "\xC3\x9F\xC3\x9F"
         "e"},
        // Marks keep their order behind the letter: acute then circumflex has no precomposed
        // form, circumflex then acute has (U+1EA5).
        {"acute, circumflex, a",
         "\xE2\xE3"
         "a",
         "\xC3\xA1\xCC\x82"},
        {"circumflex, acute, a",
         "\xE3\xE2"
         "a",
         "\xE1\xBA\xA5"},
        {"unmapped byte between mark and letter",
         "\xE2\xFF"
         "e",
         "\xC3\xA9"},
        {"ligature halves", "\xEBt\xECs", "t\xEF\xB8\xA0s\xEF\xB8\xA1"},
    };
    std::string out;
    for (const AnselCase& c : cases) {
        ansel.Convert(c.input, out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(Ansel, MapsAsciiAndSeventyUpperBytes) {
    Ansel ansel;
    int mapped = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t unit = ansel.UnitOf(static_cast<unsigned char>(byte));
        if (unit == Ansel::kNoEntry) {
            continue;
        }
        ++mapped;
        if (byte < 0x7F) {
            EXPECT_EQ(unit, byte);
        }
    }
    EXPECT_EQ(mapped, 0x7F + 70);
    EXPECT_EQ(ansel.UnitOf(0x7F), Ansel::kNoEntry);
    EXPECT_EQ(ansel.UnitOf(0xFE), u'\u0313');
}

// Values that went through the text services are remembered: a repeated place or name is
// converted once, and only for the window manager that converted it.
TEST(Ansel, RepeatedValuesGoThroughTheTextServicesOnce) {
    testing::CountingWindowManager& windowManager = testing::UseTestWindowManager();
    Ansel ansel;
    const std::string cafe = "Caf\xE2\x65";
    const std::string osterby = "\xA2sterby";
    const std::string longValue(ConversionCache::kLongestValue + 1, '\xE8');
    std::string out;
    for (int round = 0; round < 3; ++round) {
        ansel.Convert(cafe, out);
        EXPECT_EQ(out, "Caf\xC3\xA9");
        ansel.Convert(osterby, out);
        EXPECT_EQ(out, "\xC3\x98sterby");
        ansel.Convert(longValue, out);
        EXPECT_EQ(out, "");
    }
    EXPECT_EQ(windowManager.wideCalls, 2 + 3);

    ansel.ForgetConversions();
    ansel.Convert(cafe, out);
    EXPECT_EQ(windowManager.wideCalls, 6);

    testing::CountingWindowManager other;
    SetCurrentWindowManager(other);
    ansel.Convert(cafe, out);
    EXPECT_EQ(out, "Caf\xC3\xA9");
    EXPECT_EQ(other.wideCalls, 1);
    testing::UseTestWindowManager();
}

// Far more distinct values than remembered ones: values that share a place in the memory
// replace each other, and every conversion stays right.
TEST(Ansel, ManyDistinctValuesAllConvertRight) {
    testing::UseTestWindowManager();
    Ansel ansel;
    std::string out;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 20000; i += round + 1) {
            const std::string number = std::to_string(i);
            ansel.Convert("\xE2\x65" + number + "\xA1", out);
            ASSERT_EQ(out, "\xC3\xA9" + number + "\xC5\x81") << i;
        }
    }
}

}  // namespace
}  // namespace tavorin
