#pragma once

// Text as the bytes of the Unicode storages a GEDCOM file may use, for fixtures that tests
// build themselves. None of the functions writes a byte-order mark; encode U"\uFEFF" for one.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavorin::testing {

// `text` as UTF-16 (unitSize 2, with surrogate pairs) or UTF-32 (unitSize 4) bytes in either
// byte order.
inline std::string EncodeWide(std::u32string_view text, int unitSize, bool bigEndian) {
    std::string bytes;
    auto put = [&](std::uint32_t unit) {
        for (int i = 0; i < unitSize; ++i) {
            const int shift = 8 * (bigEndian ? unitSize - 1 - i : i);
            bytes.push_back(static_cast<char>((unit >> shift) & 0xFF));
        }
    };
    for (char32_t c : text) {
        if (unitSize == 2 && c > 0xFFFF) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return bytes;
}

// `text` as UTF-8 bytes.
inline std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    auto put = [&](std::uint32_t bits) { bytes.push_back(static_cast<char>(bits)); };
    for (char32_t c : text) {
        if (c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            put(0xC0 | (c >> 6));
            put(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            put(0xE0 | (c >> 12));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        } else {
            put(0xF0 | (c >> 18));
            put(0x80 | ((c >> 12) & 0x3F));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

}  // namespace tavorin::testing
