/*
 * Keeps the converters of GEDCOM values in one function-local static. Each converter is built on
 * its first selection, and SelectCharacterSet then only moves the current pointer. ConvertValue
 * sends every value through whichever converter is current. The base conversion and Ansel both use
 * IsAscii to skip the window manager for plain text.
 */
#include "charset/character_set.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "charset/ansel.h"
#include "charset/iso8859.h"
#include "services/current_window_manager.h"
#include "services/string_setter.h"

namespace tavorin {

namespace {

// The converters live until the program ends, so that CurrentCharacterSet stays valid
// between imports. NonTranslatingCharSet exists from the first use on.
struct CharacterSets {
    NonTranslatingCharSet nonTranslating;
    std::unique_ptr<ISO8859> iso8859;
    std::unique_ptr<Ansel> ansel;
    std::unique_ptr<UTF8> utf8;
    CharacterSetBase* current = &nonTranslating;
};

// The static is built on the first call, so the order in which other files' statics start up does
// not matter.
CharacterSets& Sets() {
    static CharacterSets sets;
    return sets;
}

template <typename Set, typename... Args>
CharacterSetBase& MakeOnce(std::unique_ptr<Set>& set, Args&... args) {
    // Later selections reuse the object, so Ansel's table and cache survive a switch to another
    // set and back.
    if (!set) {
        set = std::make_unique<Set>(args...);
    }
    return *set;
}

}  // namespace

bool IsAscii(std::string_view text) {
    const char* data = text.data();
    std::size_t size = text.size();
    // Eight bytes at a time: values are mostly plain ASCII and this test runs on every one.
    while (size >= 8) {
        std::uint64_t block;
        std::memcpy(&block, data, 8);
        if ((block & 0x8080808080808080ull) != 0) {
            return false;
        }
        data += 8;
        size -= 8;
    }
    for (; size > 0; --size, ++data) {
        if (static_cast<unsigned char>(*data) >= 0x80) {
            return false;
        }
    }
    return true;
}

void CharacterSetBase::Convert(std::string_view input, std::string& out) {
    // Copied first because the window manager converts out in place through the setter.
    out.assign(input.data(), input.size());
    // ASCII is the same in Windows-1252 and UTF-8 and is already NFC.
    if (!IsAscii(input)) {
        TemplateStringSetter<std::string> text(out);
        CurrentWindowManager().AnsiToUtf8(text);
    }
}

void UTF8::Convert(std::string_view input, std::string& out) {
    // Nothing is validated: malformed UTF-8 passes through unchanged.
    out.assign(input.data(), input.size());
}

void SelectCharacterSet(CharacterEncoding code) {
    CharacterSets& sets = Sets();
    switch (code) {
        case CharacterEncoding::kAscii:
            sets.current = &sets.nonTranslating;
            break;
        case CharacterEncoding::kAnsi:
        case CharacterEncoding::kIso8859_1:
            // ANSI and ISO 8859-1 share one converter, made from SharedISO8859Map the first time
            // either is chosen.
            sets.current = &MakeOnce(sets.iso8859, SharedISO8859Map());
            break;
        case CharacterEncoding::kAnsel:
            sets.current = &MakeOnce(sets.ansel);
            break;
        case CharacterEncoding::kUnicode:
            sets.current = &MakeOnce(sets.utf8);
            break;
    }
}

void ForgetConversions() {
    // Only Ansel is asked to forget; if it was never made, nothing is done.
    if (CharacterSets& sets = Sets(); sets.ansel) {
        sets.ansel->ForgetConversions();
    }
}

CharacterSetBase& CurrentCharacterSet() {
    return *Sets().current;
}

void ConvertValue(std::string_view input, std::string& out) {
    CurrentCharacterSet().Convert(input, out);
}

std::string ConvertValue(std::string_view input) {
    std::string out;
    ConvertValue(input, out);
    return out;
}

}  // namespace tavorin
