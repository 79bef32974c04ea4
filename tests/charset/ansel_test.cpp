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

}  // namespace
}  // namespace tavorin
