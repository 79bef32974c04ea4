/*
 * Exercises TextServices: combining-mark detection, initial letters for index pages, the dated
 * banner, comparison and collation keys under code-unit order and an ICU locale, upper-casing, and
 * conversions among UTF-8, UTF-16 and Windows-1252. Each TextServices is built from a locale name,
 * and the names C, POSIX, empty and C.utf8 all select code-unit order. Results come back through
 * string setters, so each test reads the string that its setter wraps.
 */
#include "services/text_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace tavorin {
namespace {

// Reduces a comparison result of any size to -1, 0 or 1, so tests need not rely on its magnitude;
// for example, Sign(-17) is -1.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

std::string InitialLetter(TextServices& services, std::string_view text) {
    // Starting from "unset" makes a call that writes nothing fail visibly instead of passing as an
    // empty letter.
    std::string letter = "unset";
    TemplateStringSetter<> sink(letter);
    services.GetInitialLetter(text, sink);
    return letter;
}

// Probes both ends of the ranges 0300–036E and FE20–FE2E, plus one unit outside each end.
TEST(TextServices, CombiningMarksAreTheTwoRangesExactly) {
    struct Case {
        char16_t unit;
        bool mark;
    };
    const Case cases[] = {
        {0x02FF, false}, {0x0300, true}, {0x0301, true}, {0x036E, true},  {0x036F, false},
        {0xFE1F, false}, {0xFE20, true}, {0xFE2E, true}, {0xFE2F, false}, {u'E', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextServices::IsCombiningMark(c.unit), c.mark) << std::hex << int(c.unit);
    }
}

TEST(TextServices, VersionIsThreeSixtyThreeZero) {
    // build starts at 1, so the expected 0 shows that GetVersion wrote it.
    int major = 0, minor = 0, build = 1;
    TextServices::GetVersion(major, minor, build);
    EXPECT_EQ(major, 3);
    EXPECT_EQ(minor, 63);
    EXPECT_EQ(build, 0);
}

TEST(TextServices, InitialLetterGathersMarksOnlyWithinTheTextLength) {
    TextServices services("C");
    struct Case {
        std::string_view text;
        std::string_view letter;
    };
    // The ligature yields only its first letter f. The four-byte character is a surrogate pair in
    // UTF-16 and must not be cut in half.
    const Case cases[] = {
        {"\xC3\x89mile", "\xC3\x89"},   // precomposed É, then more letters: É
        {"\xC3\x89", "E"},              // a lone precomposed É: the mark lies beyond length 1
        {"E\xCC\x81mile", "\xC3\x89"},  // decomposed É is recomposed
        {"\xEF\xAC\x81sh", "f"},        // the ligature fi decomposes to f, i
        {"", ""},
        {"(Smith)", "("},
        {"\xF0\xA0\x80\x80x", "\xF0\xA0\x80\x80"},  // U+20000 stays whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InitialLetter(services, c.text), c.letter) << c.text;
    }
}

// The display letter keeps its accent and the index letter drops it to the base letter.
// Punctuation such as an apostrophe comes back unchanged in both.
TEST(TextServices, InitialLettersGiveTheBaseLetterOnlyForLetters) {
    TextServices services("C");
    struct Case {
        std::string_view text;
        std::string_view letter;
        std::string_view indexLetter;
    };
    const Case cases[] = {
        {"\xC3\x89mile", "\xC3\x89", "E"},           {"\xC3\x89", "E", "E"}, {"'t Hooft", "'", "'"},
        {"\xC3\x85ngstr\xC3\xB6m", "\xC3\x85", "A"}, {"", "", ""},
    };
    for (const Case& c : cases) {
        std::string letter = "unset";
        std::string indexLetter = "unset";
        TemplateStringSetter<> letterSink(letter);
        TemplateStringSetter<> indexSink(indexLetter);
        services.GetInitialLetters(c.text, letterSink, indexSink);
        EXPECT_EQ(letter, c.letter) << c.text;
        EXPECT_EQ(indexLetter, c.indexLetter) << c.text;
    }
}

TEST(TextServices, BannerNamesWeekdayAndMonthOfTheDate) {
    TextServices services("C");
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 1;
    when.tm_hour = 12;
    // With -1, mktime decides daylight saving itself, and the noon hour keeps any such shift from
    // moving the date into another day.
    when.tm_isdst = -1;
    std::mktime(&when);  // fills in the weekday
    std::string banner;
    TemplateStringSetter<> sink(banner);
    services.FormatCreatedBanner(when, sink);
    EXPECT_EQ(banner, "<H2 ALIGN=CENTER>Created Friday, March 01, 2024 </H2><BR>");

    // GetCreatedBanner uses the current time, so only the fixed start and end of its text are
    // checked.
    services.GetCreatedBanner(sink);
    EXPECT_TRUE(banner.starts_with("<H2 ALIGN=CENTER>Created ")) << banner;
    EXPECT_TRUE(banner.ends_with(" </H2><BR>")) << banner;
}

TEST(TextServices, CLocaleComparesUtf16CodeUnits) {
    TextServices services("C.UTF-8");
    EXPECT_TRUE(services.UsesCodeUnitOrder());
    struct Case {
        std::string_view a;
        std::string_view b;
        int sign;
    };
    const Case cases[] = {
        {"Smith", "Smith", 0},
        {"", "", 0},
        {"", "a", -1},
        {"B", "a", -1},
        {"a", "c", -1},
        {"Smith", "Smithe", -1},
        {"Z", "\xC3\x89", -1},                     // Z < É (U+00C9)
        {"\xF0\x9F\x98\x80", "\xEF\xBC\xA1", -1},  // U+1F600 (D83D DE00) < U+FF21
        {"\xED\x9F\xBF", "\xF0\x9F\x98\x80", -1},  // U+D7FF < U+1F600
        {"\xFF", "\xEF\xBF\xBD", 0},               // an ill-formed byte counts as U+FFFD
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(services.CompareStrings(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        // Each pair is also checked reversed, so the comparison must give the opposite sign when
        // its arguments swap.
        EXPECT_EQ(Sign(services.CompareStrings(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    }
    // Every one of these names selects code-unit order, including the empty name.
    for (std::string_view name : {"C", "POSIX", "", "C.utf8"}) {
        EXPECT_TRUE(TextServices(name).UsesCodeUnitOrder()) << name;
    }
}

// Under en_US case ranks below the letter itself, so a < B < c. Precomposed and decomposed É
// compare equal.
TEST(TextServices, IcuLocaleCollatesByLanguage) {
    TextServices services("en_US.UTF-8");
    EXPECT_FALSE(services.UsesCodeUnitOrder());
    EXPECT_LT(services.CompareStrings("a", "B"), 0);
    EXPECT_LT(services.CompareStrings("B", "c"), 0);
    EXPECT_LT(services.CompareStrings("a", "c"), 0);
    EXPECT_LT(services.CompareStrings("\xC3\xA9mile", "Fred"), 0);
    EXPECT_EQ(services.CompareStrings("\xC3\x89mile", "E\xCC\x81mile"), 0);
    EXPECT_EQ(services.CompareStrings("Smith", "Smith"), 0);
}

// Builds one key per name by appending the surname key and then the given-name key. A plain byte
// comparison of two keys must then give the same sign as comparing surnames and, on a tie, given
// names. Pairs such as Smith with "" against Smithe with "", and Smit with hJohn, check that the
// boundary between the two fields survives the joining.
TEST(TextServices, CollationKeysOrderFieldsAsSuccessiveComparisons) {
    // (surname, given names) pairs with accents, case, empty and equal texts.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"Smith", "John"},
        {"Smith", "john"},
        {"smith", "John"},
        {"Smith", ""},
        {"", "John"},
        {"", ""},
        {"Smithe", ""},
        {"Smit", "hJohn"},
        {"\xC3\x89mile", "A"},
        {"E\xCC\x81mile", "B"},
        {"Emile", "A"},
        {"\xC3\xA9mile", "A"},
        {"Zola", "\xC3\x89mile"},
        {"Zola", "Emile"},
        {"M\xC3\xBCller", "Hans"},
        {"Muller", "Hans"},
        {"Mueller", "Hans"},
        {"\xF0\x9F\x98\x80", "x"},
        {"\xEF\xBC\xA1", "x"},
        {"O'Brien", "Pat"},
        {"OBrien", "Pat"},
        {"van Dyke", "Anna"},
        {"Van Dyke", "Anna"},
        {"Smith", "John"},
    };
    // The same property must hold under code-unit order and under ICU collation.
    for (std::string_view locale : {"C", "en_US.UTF-8"}) {
        TextServices services(locale);
        std::vector<std::string> keys;
        for (const auto& [surname, given] : names) {
            std::string key;
            services.AppendCollationKey(surname, key);
            services.AppendCollationKey(given, key);
            keys.push_back(key);
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t j = 0; j < names.size(); ++j) {
                int expected = Sign(services.CompareStrings(names[i].first, names[j].first));
                if (expected == 0) {
                    expected = Sign(services.CompareStrings(names[i].second, names[j].second));
                }
                EXPECT_EQ(Sign(keys[i].compare(keys[j])), expected)
                    << locale << ": " << names[i].first << ", " << names[i].second << " / "
                    << names[j].first << ", " << names[j].second;
            }
        }
    }
}

TEST(TextServices, ToUpperMapsEachUnitAndComposes) {
    TextServices services("C");
    struct Case {
        std::string_view text;
        std::string_view upper;
    };
    const Case cases[] = {
        {"smith", "SMITH"},
        {"\xC3\xA9mile", "\xC3\x89MILE"},  // émile -> ÉMILE
        {"e\xCC\x81", "\xC3\x89"},         // decomposed é -> É, composed
        {"stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E"},                                     // ß has no single upper-case unit
        {"\xF0\x90\x90\xA8", "\xF0\x90\x90\xA8"},  // a surrogate pair is left alone
        {"", ""},
    };
    for (const Case& c : cases) {
        StringSetterGetter text(c.text);
        // ToUpper rewrites the text held by the StringSetterGetter in place.
        services.ToUpper(text);
        EXPECT_EQ(text.Text(), c.upper) << c.text;
    }
}

// The sink is reused, so each WideToUtf8 call replaces out instead of adding to it.
TEST(TextServices, ConversionsBetweenUtf8Utf16AndWindows1252) {
    TextServices services("C");
    std::string out;
    TemplateStringSetter<> sink(out);

    services.WideToUtf8(u"E\u0301mile", sink);
    EXPECT_EQ(out, "\xC3\x89mile");
    // The view includes the NUL and its length is 5, yet output stops at the NUL.
    services.WideToUtf8(std::u16string_view(u"ab\0cd", 5), sink);
    EXPECT_EQ(out, "ab");
    // A high surrogate with no low partner becomes the replacement character; the x after it is
    // kept.
    services.WideToUtf8(std::u16string(1, char16_t(0xD800)) + u"x", sink);
    EXPECT_EQ(out, "\xEF\xBF\xBDx");

    StringSetterGetter ansi("\x80 \xE9 \x81 \x9F plain");
    services.AnsiToUtf8(ansi);
    EXPECT_EQ(ansi.Text(), "\xE2\x82\xAC \xC3\xA9 \xC2\x81 \xC5\xB8 plain");

    struct Case {
        std::string_view utf8;
        std::string_view windows1252;
    };
    // Ł has no code and no plain base letter here, so it becomes ?, while ź falls back to z.
    const Case cases[] = {
        {"\xE2\x82\xAC\xC3\xA9", "\x80\xE9"},  // € é
        {"e\xCC\x81", "\xE9"},                 // composed before conversion
        {"\xC4\x80"
         "dam",
         "Adam"},  // Ā lacks a code, its base letter stands in
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "?\xF3"
         "dz"},                  // Łódź
        {"\xEF\xAC\x81", "fi"},  // the ligature fi
        {"\xE4\xB8\xAD", "?"},
    };
    for (const Case& c : cases) {
        StringSetterGetter text(c.utf8);
        services.Utf8ToWindows1252(text);
        EXPECT_EQ(text.Text(), c.windows1252) << c.utf8;
    }
}

// Each returned pointer is read before the next call on services. The length counts units without
// the terminating NUL: a, é and the two surrogates of U+1F600 give 4. It starts at 99, so the 0
// for empty input shows that it was written.
TEST(TextServices, CodePageHelpersReuseTheirBuffers) {
    TextServices services("C");
    std::size_t length = 99;
    const char16_t* wide =
        services.CodePageToWide(CodePage::kUtf8, "a\xC3\xA9\xF0\x9F\x98\x80", &length);
    EXPECT_EQ(std::u16string_view(wide, length), u"a\u00E9\U0001F600");
    EXPECT_EQ(wide[length], u'\0');
    wide = services.CodePageToWide(CodePage::kWindows1252, "", &length);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(wide[0], u'\0');

    EXPECT_STREQ(services.WideToCodePage(CodePage::kWindows1252, u"\u20ACx"), "\x80x");
    EXPECT_STREQ(services.WideToCodePage(CodePage::kUtf8, u""), "");
}

}  // namespace
}  // namespace tavorin
