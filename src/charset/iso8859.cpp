/*
 * Decodes ANSI text that may hold named character references into UTF-8. The constructor copies
 * the fixed table into entries_ and sorts it, and Find binary-searches that sorted array, so the
 * sort must be complete before any lookup. Convert scans the input, replaces each reference that
 * Find knows by its byte, and passes a non-ASCII result to the current window manager's
 * AnsiToUtf8. SharedISO8859Map hands out one instance that is built on first use.
 */
#include "charset/iso8859.h"

#include <algorithm>

#include "services/current_window_manager.h"
#include "services/string_setter.h"

namespace tavorin {

namespace {

// One table row; `text` is a string literal, so the string_views that the constructor makes from
// it stay valid for the whole program.
struct Reference {
    const char* text;
    unsigned char byte;
};

// The names of Windows-1252 bytes 80 to FF; 81, 8D, 8F, 90 and 9D are not defined there.
constexpr Reference kReferences[] = {
    {"&quot;", 0x22},   {"&amp;", 0x26},    {"&lt;", 0x3C},     {"&gt;", 0x3E},
    {"&euro;", 0x80},   {"&sbquo;", 0x82},  {"&fnof;", 0x83},   {"&bdquo;", 0x84},
    {"&hellip;", 0x85}, {"&dagger;", 0x86}, {"&Dagger;", 0x87}, {"&circ;", 0x88},
    {"&permil;", 0x89}, {"&Scaron;", 0x8A}, {"&lsaquo;", 0x8B}, {"&OElig;", 0x8C},
    {"&Zcaron;", 0x8E}, {"&lsquo;", 0x91},  {"&rsquo;", 0x92},  {"&ldquo;", 0x93},
    {"&rdquo;", 0x94},  {"&bull;", 0x95},   {"&ndash;", 0x96},  {"&mdash;", 0x97},
    {"&tilde;", 0x98},  {"&trade;", 0x99},  {"&scaron;", 0x9A}, {"&rsaquo;", 0x9B},
    {"&oelig;", 0x9C},  {"&zcaron;", 0x9E}, {"&Yuml;", 0x9F},   {"&nbsp;", 0xA0},
    {"&iexcl;", 0xA1},  {"&cent;", 0xA2},   {"&pound;", 0xA3},  {"&curren;", 0xA4},
    {"&yen;", 0xA5},    {"&brvbar;", 0xA6}, {"&sect;", 0xA7},   {"&uml;", 0xA8},
    {"&copy;", 0xA9},   {"&ordf;", 0xAA},   {"&laquo;", 0xAB},  {"&not;", 0xAC},
    {"&shy;", 0xAD},    {"&reg;", 0xAE},    {"&macr;", 0xAF},   {"&deg;", 0xB0},
    {"&plusmn;", 0xB1}, {"&sup2;", 0xB2},   {"&sup3;", 0xB3},   {"&acute;", 0xB4},
    {"&micro;", 0xB5},  {"&para;", 0xB6},   {"&middot;", 0xB7}, {"&cedil;", 0xB8},
    {"&sup1;", 0xB9},   {"&ordm;", 0xBA},   {"&raquo;", 0xBB},  {"&frac14;", 0xBC},
    {"&frac12;", 0xBD}, {"&frac34;", 0xBE}, {"&iquest;", 0xBF}, {"&Agrave;", 0xC0},
    {"&Aacute;", 0xC1}, {"&Acirc;", 0xC2},  {"&Atilde;", 0xC3}, {"&Auml;", 0xC4},
    {"&Aring;", 0xC5},  {"&AElig;", 0xC6},  {"&Ccedil;", 0xC7}, {"&Egrave;", 0xC8},
    {"&Eacute;", 0xC9}, {"&Ecirc;", 0xCA},  {"&Euml;", 0xCB},   {"&Igrave;", 0xCC},
    {"&Iacute;", 0xCD}, {"&Icirc;", 0xCE},  {"&Iuml;", 0xCF},   {"&ETH;", 0xD0},
    {"&Ntilde;", 0xD1}, {"&Ograve;", 0xD2}, {"&Oacute;", 0xD3}, {"&Ocirc;", 0xD4},
    {"&Otilde;", 0xD5}, {"&Ouml;", 0xD6},   {"&times;", 0xD7},  {"&Oslash;", 0xD8},
    {"&Ugrave;", 0xD9}, {"&Uacute;", 0xDA}, {"&Ucirc;", 0xDB},  {"&Uuml;", 0xDC},
    {"&Yacute;", 0xDD}, {"&THORN;", 0xDE},  {"&szlig;", 0xDF},  {"&agrave;", 0xE0},
    {"&aacute;", 0xE1}, {"&acirc;", 0xE2},  {"&atilde;", 0xE3}, {"&auml;", 0xE4},
    {"&aring;", 0xE5},  {"&aelig;", 0xE6},  {"&ccedil;", 0xE7}, {"&egrave;", 0xE8},
    {"&eacute;", 0xE9}, {"&ecirc;", 0xEA},  {"&euml;", 0xEB},   {"&igrave;", 0xEC},
    {"&iacute;", 0xED}, {"&icirc;", 0xEE},  {"&iuml;", 0xEF},   {"&eth;", 0xF0},
    {"&ntilde;", 0xF1}, {"&ograve;", 0xF2}, {"&oacute;", 0xF3}, {"&ocirc;", 0xF4},
    {"&otilde;", 0xF5}, {"&ouml;", 0xF6},   {"&divide;", 0xF7}, {"&oslash;", 0xF8},
    {"&ugrave;", 0xF9}, {"&uacute;", 0xFA}, {"&ucirc;", 0xFB},  {"&uuml;", 0xFC},
    {"&yacute;", 0xFD}, {"&thorn;", 0xFE},  {"&yuml;", 0xFF},
};
// Keeps the table and the array in step: adding a row without raising kEntryCount does not
// compile.
static_assert(std::size(kReferences) == ISO8859Map::kEntryCount);

}  // namespace

ISO8859Map::ISO8859Map() {
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        // Bytes from 0x80 up keep their bit pattern in the char, even where char is signed.
        entries_[i] = {kReferences[i].text, static_cast<char>(kReferences[i].byte)};
    }
    // Pairs compare by text first, and every text is distinct, so this orders the entries
    // byte-wise by reference: "&Yuml;" sorts before "&aacute;" because 'Y' is below 'a'.
    std::sort(entries_.begin(), entries_.end());
}

bool ISO8859Map::Find(std::string_view reference, char& byte) const {
    // The comparator takes the entry on the left and the searched text on the right, so no pair or
    // string is built for the search.
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), reference,
                                     [](const std::pair<std::string_view, char>& entry,
                                        std::string_view text) { return entry.first < text; });
    // lower_bound only gives the first entry not less than `reference`, so equality must still be
    // checked; for "&ampx;" it lands on an entry that differs and the result is false.
    if (it == entries_.end() || it->first != reference) {
        return false;
    }
    // `byte` is written only on success; on false the caller's value is left as it was.
    byte = it->second;
    return true;
}

void ISO8859Map::Convert(std::string_view input, std::string& out) {
    // The result is built purely by appends, so `out` is emptied first; this is also why `input`
    // must not point into `out`.
    out.clear();
    std::size_t i = 0;
    while (i < input.size()) {
        // Copy the run up to the next "&" in one piece.
        const std::size_t amp = input.find('&', i);
        const std::size_t runEnd = amp == std::string_view::npos ? input.size() : amp;
        out.append(input.data() + i, runEnd - i);
        i = runEnd;
        if (i == input.size()) {
            break;
        }
        // A reference runs to the next ";" (included) or to the end of the value; it is never
        // looked for inside another one.
        const std::size_t semicolon = input.find(';', i + 1);
        // Without a later ";" the reference takes the rest of the value. Every table text ends in
        // ";", so such a tail can never match and is copied.
        const std::size_t end = semicolon == std::string_view::npos ? input.size() : semicolon + 1;
        const std::string_view reference = input.substr(i, end - i);
        char byte;
        // "Fish &amp; Chips" gives "Fish & Chips"; "a&b;c" keeps "&b;" because it is not in the
        // table.
        if (semicolon != std::string_view::npos && Find(reference, byte)) {
            out.push_back(byte);
        } else {
            out.append(reference.data(), reference.size());
        }
        i = end;
    }
    // Output that IsAscii accepts is returned as built, without calling the window manager.
    if (IsAscii(out)) {
        return;
    }
    // `out` is handed to AnsiToUtf8 through a TemplateStringSetter, so the code-page step works on
    // the decoded bytes in place.
    TemplateStringSetter<std::string> text(out);
    CurrentWindowManager().AnsiToUtf8(text);
}

ISO8859Map& SharedISO8859Map() {
    // A function-local static is built on the first call, and C++ makes that initialisation
    // thread-safe, so the table is sorted once.
    static ISO8859Map map;
    return map;
}

}  // namespace tavorin
