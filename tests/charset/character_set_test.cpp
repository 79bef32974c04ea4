/*
 * These tests check the process-wide current character set. SelectCharacterSet switches it by
 * CharacterEncoding, ConvertValue converts through whichever set is current, and IsAscii and
 * AppendOutputByte are helpers. All the tests share that global, so StartsWithNonTranslatingSet
 * must run before anything selects a set. UseTestWindowManager installs a counting window manager,
 * through which the tests see calls into the text services.
 */
#include "charset/character_set.h"

#include <gtest/gtest.h>

#include <string>

#include "charset/ansel.h"
#include "charset/iso8859.h"
#include "test_window_manager.h"

namespace tavorin {
namespace {

using testing::UseTestWindowManager;

// Runs first in this program: nothing has selected a set yet.
TEST(CharacterSet, StartsWithNonTranslatingSet) {
    // Before any selection, the current set is a NonTranslatingCharSet.
    EXPECT_NE(dynamic_cast<NonTranslatingCharSet*>(&CurrentCharacterSet()), nullptr);
    EXPECT_EQ(ConvertValue("John /Smith/"), "John /Smith/");
}

TEST(CharacterSet, EachCodeSelectsItsConverter) {
    UseTestWindowManager();
    SelectCharacterSet(CharacterEncoding::kAnsel);
    EXPECT_NE(dynamic_cast<Ansel*>(&CurrentCharacterSet()), nullptr);
    SelectCharacterSet(CharacterEncoding::kUnicode);
    EXPECT_NE(dynamic_cast<UTF8*>(&CurrentCharacterSet()), nullptr);
    SelectCharacterSet(CharacterEncoding::kAnsi);
    CharacterSetBase* ansi = &CurrentCharacterSet();
    // kAnsi and kIso8859_1 must give back the very same ISO8859 object, not two instances.
    EXPECT_NE(dynamic_cast<ISO8859*>(ansi), nullptr);
    SelectCharacterSet(CharacterEncoding::kIso8859_1);
    EXPECT_EQ(&CurrentCharacterSet(), ansi);
    SelectCharacterSet(CharacterEncoding::kAscii);
    EXPECT_NE(dynamic_cast<NonTranslatingCharSet*>(&CurrentCharacterSet()), nullptr);
}

TEST(CharacterSet, UnknownCodeKeepsCurrentSet) {
    UseTestWindowManager();
    SelectCharacterSet(CharacterEncoding::kAnsel);
    CharacterSetBase* ansel = &CurrentCharacterSet();
    // Out-of-range values such as 7 and -1 are ignored and leave the current set unchanged.
    SelectCharacterSet(static_cast<CharacterEncoding>(7));
    SelectCharacterSet(static_cast<CharacterEncoding>(-1));
    EXPECT_EQ(&CurrentCharacterSet(), ansel);
    SelectCharacterSet(CharacterEncoding::kAnsel);
    EXPECT_EQ(&CurrentCharacterSet(), ansel);  // made once, kept
}

// The same bytes come out differently depending on the selected code. Under kAscii, a non-ASCII
// byte is converted just as it is under kAnsi.
TEST(CharacterSet, DecodesCafeByCode) {
    UseTestWindowManager();
    const std::string cafe = "Caf\xE9";
    const struct {
        CharacterEncoding code;
        const char* expected;
    } cases[] = {
        {CharacterEncoding::kAscii, "Caf\xC3\xA9"},
        {CharacterEncoding::kAnsi, "Caf\xC3\xA9"},
        {CharacterEncoding::kIso8859_1, "Caf\xC3\xA9"},
        {CharacterEncoding::kUnicode, "Caf\xE9"},  // passed unchecked
        {CharacterEncoding::kAnsel, "Caf"},        // E9 is a caron with no letter after it
    };
    for (const auto& c : cases) {
        SelectCharacterSet(c.code);
        EXPECT_EQ(ConvertValue(cafe), c.expected) << static_cast<int>(c.code);
    }
}

TEST(CharacterSet, AsciiValuesNeedNoTextServices) {
    testing::CountingWindowManager& windowManager = UseTestWindowManager();
    // The value is pure ASCII, so every code must return it unchanged without calling the ansi or
    // wide text services. The pre-filled output shows that ConvertValue replaces out rather than
    // appending to it.
    const std::string value = "1 JAN 1900 in the parish of St. Mary, \tKent ";
    std::string out = "old text that is replaced";
    for (CharacterEncoding code : {CharacterEncoding::kAscii, CharacterEncoding::kAnsi,
                                   CharacterEncoding::kAnsel, CharacterEncoding::kUnicode}) {
        SelectCharacterSet(code);
        ConvertValue(value, out);
        EXPECT_EQ(out, value);
    }
    EXPECT_EQ(windowManager.ansiCalls, 0);
    EXPECT_EQ(windowManager.wideCalls, 0);
}

TEST(CharacterSet, IsAsciiLooksAtEveryByte) {
    EXPECT_TRUE(IsAscii(""));
    EXPECT_TRUE(IsAscii("0123456789abcdef\x7F"));
    // A non-ASCII byte is placed at each of the 19 positions in turn, so no position may be
    // skipped. The earlier check shows that 0x7F still counts as ASCII.
    for (std::size_t at = 0; at < 19; ++at) {
        std::string text(19, 'a');
        text[at] = '\x80';
        EXPECT_FALSE(IsAscii(text)) << at;
    }
}

TEST(CharacterSet, AppendOutputByteKeepsBytes) {
    std::string page = "<p>";
    for (char byte : std::string("\xC3\xA9&<")) {
        // Bytes are appended unchanged, with no escaping of "&" or "<".
        AppendOutputByte(byte, page);
    }
    EXPECT_EQ(page, "<p>\xC3\xA9&<");
}

}  // namespace
}  // namespace tavorin
