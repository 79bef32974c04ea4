// Writes the ANSEL form of a UTF-8 GEDCOM file, so that the ANSEL variant of an example or
// fixture is generated from its UTF-8 twin instead of being edited by hand.
//
//   tavorin-utf8-to-ansel INPUT.ged OUTPUT.ged
//
// The header's "1 CHAR UTF-8" becomes "1 CHAR ANSEL" and its "1 FILE" line is dropped (it
// names the UTF-8 file). Every other line is converted character by character: the text is
// decomposed (NFD), and each base character is written after its combining marks, which is
// the order ANSEL uses. The input must be NFC, so that reading the ANSEL output back (which
// recomposes) gives exactly the bytes of the input. A character that ANSEL cannot hold stops
// the tool with its line number; nothing is written then.
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Base characters of the upper half of ANSEL.
const std::map<UChar32, unsigned char> kSpacingLetters = {
    {0x0141, 0xA1}, {0x00D8, 0xA2}, {0x0110, 0xA3}, {0x00DE, 0xA4}, {0x00C6, 0xA5}, {0x0152, 0xA6},
    {0x02B9, 0xA7}, {0x00B7, 0xA8}, {0x266D, 0xA9}, {0x00AE, 0xAA}, {0x00B1, 0xAB}, {0x01A0, 0xAC},
    {0x01AF, 0xAD}, {0x02BC, 0xAE}, {0x02BB, 0xB0}, {0x0142, 0xB1}, {0x00F8, 0xB2}, {0x0111, 0xB3},
    {0x00FE, 0xB4}, {0x00E6, 0xB5}, {0x0153, 0xB6}, {0x02BA, 0xB7}, {0x0131, 0xB8}, {0x00A3, 0xB9},
    {0x00F0, 0xBA}, {0x01A1, 0xBC}, {0x01B0, 0xBD}, {0x25A1, 0xBE}, {0x25A0, 0xBF}, {0x00B0, 0xC0},
    {0x2113, 0xC1}, {0x2117, 0xC2}, {0x00A9, 0xC3}, {0x266F, 0xC4}, {0x00BF, 0xC5}, {0x00A1, 0xC6},
    {0x00DF, 0xCF}, {0x20AC, 0xC8},
};

// Combining marks, written before the letter they belong to.
const std::map<UChar32, unsigned char> kMarks = {
    {0x0309, 0xE0}, {0x0300, 0xE1}, {0x0301, 0xE2}, {0x0302, 0xE3}, {0x0303, 0xE4}, {0x0304, 0xE5},
    {0x0306, 0xE6}, {0x0307, 0xE7}, {0x0308, 0xE8}, {0x030C, 0xE9}, {0x030A, 0xEA}, {0xFE20, 0xEB},
    {0xFE21, 0xEC}, {0x0315, 0xED}, {0x030B, 0xEE}, {0x0310, 0xEF}, {0x0327, 0xF0}, {0x0328, 0xF1},
    {0x0323, 0xF2}, {0x0324, 0xF3}, {0x0325, 0xF4}, {0x0333, 0xF5}, {0x0332, 0xF6}, {0x0326, 0xF7},
    {0x031C, 0xF8}, {0x032E, 0xF9}, {0xFE22, 0xFA}, {0xFE23, 0xFB}, {0x0338, 0xFC}, {0x0313, 0xFE},
};

std::optional<unsigned char> BaseByte(UChar32 c) {
    if (c >= 0 && c < 0x7F) return static_cast<unsigned char>(c);
    auto it = kSpacingLetters.find(c);
    if (it == kSpacingLetters.end()) return std::nullopt;
    return it->second;
}

std::string CodePoint(UChar32 c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// Converts one line (without its line end); throws std::runtime_error naming the character.
std::string LineToAnsel(std::string_view line) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU normalisation data missing");

    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(line.data(), static_cast<int32_t>(line.size())));
    std::string check;
    text.toUTF8String(check);
    if (check != line) throw std::runtime_error("not valid UTF-8");
    if (!nfc->isNormalized(text, status)) throw std::runtime_error("not in NFC form");
    icu::UnicodeString decomposed = nfd->normalize(text, status);
    if (U_FAILURE(status)) throw std::runtime_error("cannot decompose");

    // ANSEL writes a letter's marks before it, Unicode after it: gather each letter with the
    // marks that follow it, then write the marks first, in their order.
    std::string out;
    std::string marks;
    std::optional<unsigned char> base;
    auto flush = [&] {
        if (!base) return;
        out += marks;
        out.push_back(static_cast<char>(*base));
        marks.clear();
        base.reset();
    };
    for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        UChar32 c = decomposed.char32At(i);
        auto mark = kMarks.find(c);
        if (mark != kMarks.end()) {
            if (!base) throw std::runtime_error("combining mark without a letter");
            marks.push_back(static_cast<char>(mark->second));
            continue;
        }
        if (u_getCombiningClass(c) != 0)
            throw std::runtime_error("combining mark " + CodePoint(c) + " has no ANSEL code");
        flush();
        base = BaseByte(c);
        if (!base) throw std::runtime_error("character " + CodePoint(c) + " has no ANSEL code");
    }
    flush();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tavorin-utf8-to-ansel INPUT.ged OUTPUT.ged\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot open for reading\n";
        return 1;
    }
    std::stringstream converted;
    std::string line;
    int number = 0;
    bool inHeader = true;
    while (std::getline(in, line)) {
        ++number;
        std::string_view body = line;
        std::string_view end;
        if (!body.empty() && body.back() == '\r') {
            body.remove_suffix(1);
            end = "\r";
        }
        if (number > 1 && body.starts_with("0 ")) inHeader = false;
        if (inHeader && body == "1 CHAR UTF-8") {
            converted << "1 CHAR ANSEL" << end << '\n';
            continue;
        }
        if (inHeader && body.starts_with("1 FILE ")) continue;
        try {
            converted << LineToAnsel(body) << end << '\n';
        } catch (const std::exception& e) {
            std::cerr << argv[1] << ":" << number << ": " << e.what() << "\n";
            return 1;
        }
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << converted.str();
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
