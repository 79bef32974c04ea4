/*
 * Folds UTF-8 names into a search form. Non-ASCII text is decomposed with NFKD, the marks that
 * TextServices::IsCombiningMark accepts are removed, the rest is recomposed with NFKC, and each
 * code point is lower-cased; pure ASCII text is only lower-cased. Per-thread buffers hold the
 * UTF-16 copies between these steps, so calls on different threads touch no common state.
 * SearchWords then splits folded text at separator bytes into views that point into the caller's
 * string, so that string must outlive the returned vector.
 */
#include "services/search_folding.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "services/text_services.h"

namespace tavorin {

namespace {

// Any byte at or above 0x80 belongs to a multi-byte or ill-formed UTF-8 sequence, so only texts
// without one may take the ASCII shortcut; an empty text counts as ASCII and appends nothing.
bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// The buffers of one thread, kept from call to call.
struct FoldBuffers {
    // Holds the input as UTF-16 first, then is reused for the decomposed text with its marks
    // removed.
    std::u16string wide;
    // NFKD of the UTF-16 input.
    std::u16string decomposed;
    // NFKC of the text without marks; this is what gets lower-cased and encoded back to UTF-8.
    std::u16string composed;
};

void Normalize(const UNormalizer2* form, const std::u16string& in, std::u16string& out) {
    // The first guess is four units per input unit plus 16. When that is too small, ICU reports
    // the exact length it needs, and the second call uses that size.
    out.resize(in.size() * 4 + 16);
    UErrorCode error = U_ZERO_ERROR;
    std::int32_t length = unorm2_normalize(form, in.data(), static_cast<std::int32_t>(in.size()),
                                           out.data(), static_cast<std::int32_t>(out.size()),
                                           &error);
    if (error == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(static_cast<std::size_t>(length));
        error = U_ZERO_ERROR;
        length = unorm2_normalize(form, in.data(), static_cast<std::int32_t>(in.size()),
                                  out.data(), static_cast<std::int32_t>(out.size()), &error);
    }
    // Any remaining failure leaves an empty result instead of leftover buffer contents.
    out.resize(U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0);
}

}  // namespace

void AppendSearchFolded(std::string_view text, std::string& out) {
    // Plain ASCII decomposes to itself: only the case changes.
    if (IsAscii(text)) {
        for (const char c : text) {
            out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return;
    }
    // Being thread_local, the buffers keep their capacity across calls on one thread, and no two
    // threads write to the same buffers.
    thread_local FoldBuffers buffers;
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* nfkd = unorm2_getNFKDInstance(&error);
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&error);
    // If ICU cannot load its normalisation data, non-ASCII text appends nothing to out.
    if (U_FAILURE(error)) {
        return;
    }

    std::u16string& wide = buffers.wide;
    wide.clear();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // U8_NEXT moves i past one sequence and gives a negative c for an ill-formed one, which
        // then becomes U+FFFD; for example, a lone 0xC3 at the end of text becomes U+FFFD.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            c = 0xFFFD;
        }
        char16_t units[2];
        std::int32_t count = 0;
        // A code point above U+FFFF needs two units, so units has room for two; count says how
        // many were written.
        U16_APPEND_UNSAFE(units, count, c);
        wide.append(units, static_cast<std::size_t>(count));
    }

    Normalize(nfkd, wide, buffers.decomposed);
    // After NFKD the UTF-16 input is no longer needed, so its storage takes the text without
    // marks.
    std::u16string& marksless = wide;
    marksless.clear();
    for (const char16_t unit : buffers.decomposed) {
        // Only marks in the ranges IsCombiningMark checks are dropped. "é" decomposes to e +
        // U+0301 and keeps only e, while marks outside those ranges remain and are recomposed by
        // NFKC.
        if (!TextServices::IsCombiningMark(unit)) {
            marksless.push_back(unit);
        }
    }
    Normalize(nfkc, marksless, buffers.composed);

    const std::u16string& composed = buffers.composed;
    const auto composedLength = static_cast<std::int32_t>(composed.size());
    for (std::int32_t i = 0; i < composedLength;) {
        UChar32 c = 0;
        U16_NEXT(composed.data(), i, composedLength, c);
        // u_tolower maps one code point to exactly one other, so the length of the text in code
        // points never changes here.
        c = u_tolower(c);
        char encoded[4];
        std::int32_t count = 0;
        UBool failed = false;
        // failed is set when c cannot be encoded, and such a character is left out of the result.
        U8_APPEND(reinterpret_cast<std::uint8_t*>(encoded), count, 4, c, failed);
        if (!failed) {
            out.append(encoded, static_cast<std::size_t>(count));
        }
    }
}

std::string SearchFolded(std::string_view text) {
    std::string out;
    AppendSearchFolded(text, out);
    return out;
}

// Every separator is an ASCII byte, so no byte inside a multi-byte UTF-8 sequence can match and
// words are never split inside a character.
bool IsSearchWordSeparator(char byte) {
    switch (byte) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case '\v':
        case '\f':
        case ',':
        case '.':
        case '-':
        case '/':
        case '(':
        case ')':
        case '"':
            return true;
        default:
            return false;
    }
}

// The scan runs one step past the end so that the last word is emitted when i equals the size.
// start moves past each separator, so leading or repeated separators give empty ranges, which are
// skipped; "a, b" gives "a" and "b".
std::vector<std::string_view> SearchWords(std::string_view folded) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= folded.size(); ++i) {
        if (i == folded.size() || IsSearchWordSeparator(folded[i])) {
            if (i > start) {
                words.push_back(folded.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return words;
}

}  // namespace tavorin
