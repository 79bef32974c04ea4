/*
 * Checks the shared ISO8859Map both ways: Convert replaces named character references and bytes
 * above the ASCII range with UTF-8, and Find looks up the byte for one whole reference. The cases
 * show which inputs are left as they were: unknown names, names in the wrong letter case, numeric
 * references and a '&' that starts no complete reference. Only the first test makes the counting
 * window manager current before any conversion runs.
 */
#include "charset/iso8859.h"

#include <gtest/gtest.h>

#include <string>

#include "test_window_manager.h"

namespace tavorin {
namespace {

TEST(ISO8859Map, ResolvesNamedReferences) {
    testing::UseTestWindowManager();
    // Both tests use the one shared map, so they see the same contents whichever of them runs
    // first.
    ISO8859Map& map = SharedISO8859Map();
    // Reading the cases in order: a reference's letter case must match exactly ("&EACUTE;" stays
    // as it is), numeric references are not decoded, and a bare '&' with no name or ';' passes
    // through. Converted output is not scanned again, so "&amp;eacute;" becomes "&eacute;" and not
    // a second character. High bytes outside any reference are converted as well.
    const struct {
        std::string input;
        std::string expected;
    } cases[] = {
        {"Smith &amp; Jones", "Smith & Jones"},
        {"Caf&eacute;", "Caf\xC3\xA9"},
        {"&Eacute;mile", "\xC3\x89mile"},
        {"&EACUTE;mile", "&EACUTE;mile"},
        {"&#233;", "&#233;"},
        {"Smith & Co", "Smith & Co"},
        {"Rock &", "Rock &"},
        {"&", "&"},
        {"&nbsp;", "\xC2\xA0"},
        {"&a&amp;", "&a&amp;"},
        {"&amp;eacute;", "&eacute;"},
        {"&quot;x&lt;y&gt;", "\"x<y>"},
        {"&euro; &trade; &Zcaron;&zcaron; &Yuml;",
         "\xE2\x82\xAC \xE2\x84\xA2 \xC5\xBD\xC5\xBE \xC5\xB8"},
        {"&yuml;&thorn;", "\xC3\xBF\xC3\xBE"},
        {"Caf\xE9 &amp; Th\xE9", "Caf\xC3\xA9 & Th\xC3\xA9"},
        {"", ""},
    };
    // Starts non-empty so that the empty-input case shows Convert replaces the output rather than
    // appending to it.
    std::string out = "replaced";
    for (const auto& c : cases) {
        map.Convert(c.input, out);
        EXPECT_EQ(out, c.expected) << c.input;
    }
}

TEST(ISO8859Map, HoldsOneReferenceForEachDefinedByte) {
    ISO8859Map& map = SharedISO8859Map();
    // Find writes the byte it found into this variable, so the same variable is checked after each
    // lookup.
    char byte = 0;
    EXPECT_TRUE(map.Find("&amp;", byte));
    EXPECT_EQ(byte, '&');
    EXPECT_TRUE(map.Find("&euro;", byte));
    EXPECT_EQ(byte, '\x80');
    EXPECT_TRUE(map.Find("&nbsp;", byte));
    EXPECT_EQ(byte, '\xA0');
    EXPECT_TRUE(map.Find("&yuml;", byte));
    EXPECT_EQ(byte, '\xFF');
    // The lookup needs the whole reference text, with both '&' and ';'; a name missing from the
    // map, or a reference missing either end, is not found.
    EXPECT_FALSE(map.Find("&apos;", byte));
    EXPECT_FALSE(map.Find("&amp", byte));
    EXPECT_FALSE(map.Find("amp;", byte));
}

}  // namespace
}  // namespace tavorin
