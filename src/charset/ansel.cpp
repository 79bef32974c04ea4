/*
 * Converts ANSEL values to NFC UTF-8. The constructor fills a 256-entry table from byte to UTF-16
 * unit. Convert copies values of plain ASCII directly and answers repeated values from the cache.
 * Otherwise it walks the bytes, placing each held-back mark after the next character that is not a
 * mark, then has the current window manager turn the UTF-16 text into UTF-8 and stores the result.
 * wide_ and pending_ are cleared at each call and reused.
 */
#include "charset/ansel.h"

#include <utility>

#include "services/current_window_manager.h"
#include "services/string_setter.h"

namespace tavorin {

namespace {

constexpr std::pair<unsigned char, char16_t> kUpperHalf[] = {
    {0xA1, 0x0141}, {0xA2, 0x00D8}, {0xA3, 0x0110}, {0xA4, 0x00DE}, {0xA5, 0x00C6}, {0xA6, 0x0152},
    {0xA7, 0x02B9}, {0xA8, 0x00B7}, {0xA9, 0x266D}, {0xAA, 0x00AE}, {0xAB, 0x00B1}, {0xAC, 0x01A0},
    {0xAD, 0x01AF}, {0xAE, 0x02BC}, {0xB0, 0x02BB}, {0xB1, 0x0142}, {0xB2, 0x00F8}, {0xB3, 0x0111},
    {0xB4, 0x00FE}, {0xB5, 0x00E6}, {0xB6, 0x0153}, {0xB7, 0x02BA}, {0xB8, 0x0131}, {0xB9, 0x00A3},
    {0xBA, 0x00F0}, {0xBC, 0x01A1}, {0xBD, 0x01B0}, {0xBE, 0x25A1}, {0xBF, 0x25A0}, {0xC0, 0x00B0},
    {0xC1, 0x2113}, {0xC2, 0x2117}, {0xC3, 0x00A9}, {0xC4, 0x266F}, {0xC5, 0x00BF}, {0xC6, 0x00A1},
    {0xC7, 0x00DF}, {0xC8, 0x20AC}, {0xCE, 0x0065}, {0xCF, 0x00DF}, {0xE0, 0x0309}, {0xE1, 0x0300},
    {0xE2, 0x0301}, {0xE3, 0x0302}, {0xE4, 0x0303}, {0xE5, 0x0304}, {0xE6, 0x0306}, {0xE7, 0x0307},
    {0xE8, 0x0308}, {0xE9, 0x030C}, {0xEA, 0x030A}, {0xEB, 0xFE20}, {0xEC, 0xFE21}, {0xED, 0x0315},
    {0xEE, 0x030B}, {0xEF, 0x0310}, {0xF0, 0x0327}, {0xF1, 0x0328}, {0xF2, 0x0323}, {0xF3, 0x0324},
    {0xF4, 0x0325}, {0xF5, 0x0333}, {0xF6, 0x0332}, {0xF7, 0x0326}, {0xF8, 0x031C}, {0xF9, 0x032E},
    {0xFA, 0xFE22}, {0xFB, 0xFE23}, {0xFC, 0x0338}, {0xFE, 0x0313},
};
// Adding or removing a pair without changing this count stops the build.
static_assert(std::size(kUpperHalf) == 70);

constexpr unsigned char kDelete = 0x7F;

bool IsPlainAscii(std::string_view input) {
    // IsAscii already rejects bytes from 80 up; 7F is rejected here too, because ANSEL drops it
    // and only the slow path leaves it out.
    return IsAscii(input) && input.find(static_cast<char>(kDelete)) == std::string_view::npos;
}

}  // namespace

Ansel::Ansel() {
    units_.fill(kNoEntry);
    // The loop stops before 7F, so that byte keeps kNoEntry from the fill.
    for (unsigned byte = 0; byte < kDelete; ++byte) {
        units_[byte] = static_cast<char16_t>(byte);
    }
    // These writes replace the kNoEntry fill for exactly the bytes in the table.
    for (const auto& [byte, unit] : kUpperHalf) {
        units_[byte] = unit;
    }
}

void Ansel::Convert(std::string_view input, std::string& out) {
    // Bytes below 7F are ASCII and never marks: such values need no UTF-16 round trip.
    if (IsPlainAscii(input)) {
        out.assign(input.data(), input.size());
        return;
    }
    IWindowManager& windowManager = CurrentWindowManager();
    // The cache is only consulted after the ASCII test, so plain values never take its slots.
    if (const std::string* known = known_.Find(input, windowManager)) {
        out.assign(*known);
        return;
    }
    wide_.clear();
    pending_.clear();
    for (char c : input) {
        // The cast keeps bytes from 80 up at indexes 128 to 255 instead of negative ones.
        const char16_t unit = units_[static_cast<unsigned char>(c)];
        if (unit == kNoEntry) {
            continue;
        }
        // Units below 80 are never marks, so only upper-half units are checked. For a mark byte
        // followed by 65, the mark waits in pending_ until "e" is pushed and is appended right
        // after it.
        if (unit >= 0x80 && windowManager.IsCombiningMark(unit)) {
            pending_.push_back(unit);
        } else {
            wide_.push_back(unit);
            wide_.append(pending_);
            pending_.clear();
        }
    }
    // Marks with no letter after them are dropped with pending_.
    TemplateStringSetter<std::string> text(out);
    windowManager.WideToUtf8(wide_, text);
    // The key is the raw input, so the same value under the same window manager later skips the
    // whole walk.
    known_.Store(input, out, windowManager);
}

}  // namespace tavorin
