/*
 * Implements TextServices with ICU: collation by an optional UCollator chosen from a locale name,
 * and conversions among UTF-8, UTF-16 and Windows-1252, with every 8-bit result put into NFC. A
 * private Impl owns the collator, the normaliser instances and buffers reused from call to call.
 * WideToCodePage writes into one shared buffer and CodePageToWide into another, so a caller must
 * use or copy each returned pointer before the next call of the same function. Without a collator,
 * CompareStrings and AppendCollationKey both follow UTF-16 code-unit order, so sorting by key
 * agrees with comparing directly.
 */
#include "services/text_services.h"

#include <langinfo.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>
#include <stdexcept>

#include "services/version.h"

namespace tavorin {

namespace {

// Windows-1252 bytes 80..9F. The five bytes Windows-1252 leaves undefined map to the C1
// controls of the same value, as the Windows conversion does, so that no byte is lost.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes below 0x80 and from A0 to FF equal their code points, so only 80..9F need the table.
char16_t Windows1252ToUnit(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? kWindows1252High[byte - 0x80] : byte;
}

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int CodePointToWindows1252(UChar32 c) {
    // Outside 80..9F a code point is its own byte. Inside that range a linear table search gives
    // the byte: U+20AC sits at index 0 and becomes 0x80, and the C1 control U+0081 becomes 0x81,
    // so every byte survives a round trip.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return c;
    }
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == c) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// The letters of Windows-1252, which stand in for isalpha under the ANSI code page.
bool IsWindows1252Letter(unsigned char byte) {
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
        return true;
    }
    switch (byte) {
        case 0x83:
        case 0x8A:
        case 0x8C:
        case 0x8E:
        case 0x9A:
        case 0x9C:
        case 0x9E:
        case 0x9F:
        case 0xAA:
        case 0xB5:
        case 0xBA:
            return true;
        default:
            // From C0 upwards, every byte is a letter except D7 and F7, which are the
            // multiplication and division signs.
            return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
    }
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// find returns npos when there is no zero, and substr then keeps the whole text.
std::string_view UpToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::u16string_view UpToZero(std::u16string_view text) {
    return text.substr(0, text.find(u'\0'));
}

// Sort value of a code point that orders code points as their UTF-16 units order: code
// points above U+FFFF (lead surrogates D800..DBFF) come between U+D7FF and U+E000.
std::uint32_t CodeUnitOrderValue(UChar32 c) {
    // U+D7FF keeps its value. U+10000 becomes 0xD800 and U+10FFFF becomes 0x10D7FF, while U+E000
    // becomes 0x20E000, above every supplementary value. This matches UTF-16, where a lead
    // surrogate sorts below E000.
    if (c < 0xD800) {
        return static_cast<std::uint32_t>(c);
    }
    if (c >= 0x10000) {
        return static_cast<std::uint32_t>(c - 0x10000 + 0xD800);
    }
    return static_cast<std::uint32_t>(c) + 0x200000;
}

// Compares UTF-8 texts by the order of their UTF-16 code units without converting them;
// ill-formed sequences count as U+FFFD, exactly as the conversion to UTF-16 treats them.
int CompareByCodeUnits(std::string_view a, std::string_view b) {
    const auto* pa = reinterpret_cast<const std::uint8_t*>(a.data());
    const auto* pb = reinterpret_cast<const std::uint8_t*>(b.data());
    const auto na = static_cast<std::int32_t>(a.size());
    const auto nb = static_cast<std::int32_t>(b.size());
    std::int32_t ia = 0;
    std::int32_t ib = 0;
    while (ia < na && ib < nb) {
        // Equal ASCII bytes are equal code points, so they are skipped without decoding. Equal
        // non-ASCII bytes still need decoding, because order is decided by whole code points.
        if (pa[ia] == pb[ib] && pa[ia] < 0x80) {
            ++ia;
            ++ib;
            continue;
        }
        UChar32 ca = 0;
        UChar32 cb = 0;
        // The two sides may advance by different numbers of bytes; only the decoded code points
        // are compared.
        U8_NEXT(pa, ia, na, ca);
        U8_NEXT(pb, ib, nb, cb);
        if (ca < 0) ca = 0xFFFD;
        if (cb < 0) cb = 0xFFFD;
        if (ca != cb) {
            return CodeUnitOrderValue(ca) < CodeUnitOrderValue(cb) ? -1 : 1;
        }
    }
    // When one text is a prefix of the other, counting in code points, the longer text sorts after
    // the shorter one.
    if (ia < na) return 1;
    if (ib < nb) return -1;
    return 0;
}

// An empty name counts like "C" and gives code-unit order.
bool IsCodeUnitOrderLocale(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") ||
           name.starts_with("POSIX.");
}

// These deleters let unique_ptr release ICU objects through ICU's own close functions.
struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

}  // namespace

struct TextServices::Impl {
    std::unique_ptr<UCollator, CollatorCloser> collator;
    const UNormalizer2* nfc = nullptr;
    const UNormalizer2* nfkc = nullptr;
    const UNormalizer2* nfkd = nullptr;

    // The results of WideToCodePage and CodePageToWide.
    std::string multiByte;
    // Besides holding the results of CodePageToWide, this buffer is edited in place by ToUpper.
    std::u16string wide;
    // Scratch space reused between calls.
    std::u16string normalized;
    // FirstLetter, AppendCollationKey and FormatCreatedBanner all use this buffer. None of them
    // calls another, so their uses never overlap.
    std::u16string scratch;
    std::u16string letter;
    std::u16string baseLetter;
    std::u16string composed;
    std::string letterUtf8;

    void Utf8ToUtf16(std::string_view text, std::u16string& out) {
        out.resize(text.size());  // UTF-16 never needs more units than UTF-8 has bytes
        std::int32_t length = 0;
        UErrorCode error = U_ZERO_ERROR;
        u_strFromUTF8WithSub(out.data(), static_cast<std::int32_t>(out.size()), &length,
                             text.data(), static_cast<std::int32_t>(text.size()), 0xFFFD, nullptr,
                             &error);
        // On failure the result is empty.
        out.resize(U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0);
    }

    // NFC, NFKC or NFKD of `text` into `out`.
    void Normalize(const UNormalizer2* form, std::u16string_view text, std::u16string& out) {
        UErrorCode error = U_ZERO_ERROR;
        const auto length = static_cast<std::int32_t>(text.size());
        // If the whole text passes the quick check, it is already in the requested form and is
        // copied without normalising.
        if (unorm2_spanQuickCheckYes(form, text.data(), length, &error) == length &&
            U_SUCCESS(error)) {
            out.assign(text);
            return;
        }
        // The first guess is twice the input length plus 16. An overflow reports the exact size
        // needed, and the loop retries with that size.
        out.resize(text.size() * 2 + 16);
        for (;;) {
            error = U_ZERO_ERROR;
            const std::int32_t written =
                unorm2_normalize(form, text.data(), length, out.data(),
                                 static_cast<std::int32_t>(out.size()), &error);
            if (error == U_BUFFER_OVERFLOW_ERROR) {
                out.resize(static_cast<std::size_t>(written));
                continue;
            }
            out.resize(U_SUCCESS(error) ? static_cast<std::size_t>(written) : 0);
            return;
        }
    }

    // `text` (already NFC) as Windows-1252 into `out`.
    void EncodeWindows1252(std::u16string_view text, std::string& out) {
        out.clear();
        const auto length = static_cast<std::int32_t>(text.size());
        std::int32_t i = 0;
        while (i < length) {
            UChar32 c = 0;
            U16_NEXT(text.data(), i, length, c);
            const int byte = CodePointToWindows1252(c);
            if (byte >= 0) {
                out.push_back(static_cast<char>(byte));
            } else {
                AppendWindows1252Substitute(c, out);
            }
        }
    }

    // A character Windows-1252 lacks becomes the characters of its compatibility
    // decomposition that the code page has, marks dropped ("Ā" -> "A", "ﬁ" -> "fi"), or "?".
    void AppendWindows1252Substitute(UChar32 c, std::string& out) {
        // 32 units hold the decomposition of one code point. If ICU cannot write it, an error
        // results and the character falls back to "?".
        std::array<UChar, 32> decomposition{};
        UErrorCode error = U_ZERO_ERROR;
        const std::int32_t length = unorm2_getDecomposition(
            nfkd, c, decomposition.data(), static_cast<std::int32_t>(decomposition.size()), &error);
        const std::size_t before = out.size();
        // A negative length means c has no decomposition.
        if (U_SUCCESS(error) && length > 0) {
            std::int32_t i = 0;
            while (i < length) {
                UChar32 part = 0;
                U16_NEXT(decomposition.data(), i, length, part);
                const int byte = CodePointToWindows1252(part);
                // Parts with a non-zero combining class, and parts the code page lacks, are
                // dropped; "Ā" decomposes to A + U+0304 and gives "A".
                if (byte >= 0 && u_getCombiningClass(part) == 0) {
                    out.push_back(static_cast<char>(byte));
                }
            }
        }
        // If the size did not grow, no part was written, and "?" is used instead.
        if (out.size() == before) {
            out.push_back('?');
        }
    }

    // The first character of the decomposed beginning of `text` and the combining marks that
    // follow it (only at positions below the length of `text`) into `letter`; `base` gets the
    // first character alone.
    void FirstLetter(std::u16string_view text, std::u16string& letterOut, std::u16string* base) {
        // Only the beginning matters: decompose up to a normalisation boundary after the
        // first few units, so that the decomposition of the piece starts the decomposition of
        // the whole text.
        constexpr std::size_t kPrefixUnits = 32;
        // The piece starts with at most 32 units. It is then extended while the next code point
        // has no NFKD boundary before it, so marks attached to the end of the piece stay with
        // their base character.
        auto end = static_cast<std::int32_t>(std::min(text.size(), kPrefixUnits));
        const auto length = static_cast<std::int32_t>(text.size());
        while (end < length) {
            UChar32 c = 0;
            std::int32_t next = end;
            U16_NEXT(text.data(), next, length, c);
            if (unorm2_hasBoundaryBefore(nfkd, c)) {
                break;
            }
            end = next;
        }
        Normalize(nfkd, text.substr(0, static_cast<std::size_t>(end)), scratch);

        letterOut.clear();
        if (base != nullptr) {
            base->clear();
        }
        if (scratch.empty()) {
            return;
        }
        // A character above U+FFFF is a surrogate pair and stays whole.
        std::size_t first = 1;
        // Only a lead unit followed by a trail unit forms a pair; a lone surrogate is taken as a
        // one-unit first character.
        if (U16_IS_LEAD(scratch[0]) && scratch.size() > 1 && U16_IS_TRAIL(scratch[1])) {
            first = 2;
        }
        letterOut.assign(scratch, 0, first);
        if (base != nullptr) {
            base->assign(scratch, 0, first);
        }
        // Marks are taken only up to the first non-mark and only at indexes below the input
        // length. "É" written as E + U+0301 has two units and keeps its mark, while precomposed
        // "É" has one unit, so its decomposed mark at index 1 is not taken.
        for (std::size_t i = first; i < text.size() && i < scratch.size(); ++i) {
            if (!IsCombiningMark(scratch[i])) {
                break;
            }
            letterOut.push_back(scratch[i]);
        }
    }
};

// setlocale with nullptr only queries the locale. If it returns null, "C" is used, which selects
// code-unit order.
TextServices::TextServices()
    : TextServices(std::setlocale(LC_COLLATE, nullptr) != nullptr
                       ? std::setlocale(LC_COLLATE, nullptr)
                       : "C") {}

TextServices::TextServices(std::string_view collationLocale) : impl_(std::make_unique<Impl>()) {
    UErrorCode error = U_ZERO_ERROR;
    impl_->nfc = unorm2_getNFCInstance(&error);
    impl_->nfkc = unorm2_getNFKCInstance(&error);
    impl_->nfkd = unorm2_getNFKDInstance(&error);
    if (U_FAILURE(error)) {
        throw std::runtime_error("The Unicode normalisation data cannot be loaded");
    }
    // Names that select code-unit order leave collator null.
    if (!IsCodeUnitOrderLocale(collationLocale)) {
        // "de_DE.UTF-8@euro" names the ICU locale "de_DE".
        const std::string_view language =
            collationLocale.substr(0, collationLocale.find_first_of(".@"));
        error = U_ZERO_ERROR;
        UCollator* collator = ucol_open(std::string(language).c_str(), &error);
        // If opening fails, collator stays null and comparisons use code-unit order; any object
        // ICU returned despite the failure is closed.
        if (U_SUCCESS(error)) {
            impl_->collator.reset(collator);
        } else if (collator != nullptr) {
            ucol_close(collator);
        }
    }
}

TextServices::~TextServices() = default;

bool TextServices::UsesCodeUnitOrder() const {
    return impl_->collator == nullptr;
}

int TextServices::CompareStrings(std::string_view a, std::string_view b) {
    if (impl_->collator == nullptr) {
        return CompareByCodeUnits(a, b);
    }
    UErrorCode error = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(impl_->collator.get(), a.data(), static_cast<std::int32_t>(a.size()),
                         b.data(), static_cast<std::int32_t>(b.size()), &error);
    // A collation error falls back to code-unit order instead of failing.
    return U_SUCCESS(error) ? static_cast<int>(result) : CompareByCodeUnits(a, b);
}

// The key is appended rather than replaced, and start marks where the bytes for this text begin.
void TextServices::AppendCollationKey(std::string_view text, std::string& key) {
    std::u16string& wide = impl_->scratch;
    impl_->Utf8ToUtf16(text, wide);
    if (impl_->collator == nullptr) {
        // Big-endian units keep their order under byte comparison; two zero bytes end the key
        // and sort below every unit a text holds.
        const std::size_t start = key.size();
        // Each unit takes two bytes, plus two bytes for the end marker; "Ab" gives 00 41 00 62 00
        // 00.
        key.resize(start + wide.size() * 2 + 2);
        char* out = key.data() + start;
        for (char16_t unit : wide) {
            *out++ = static_cast<char>(unit >> 8);
            *out++ = static_cast<char>(unit & 0xFF);
        }
        *out++ = 0;
        *out = 0;
        return;
    }
    // ICU sort keys end with a single zero byte and hold none inside.
    const std::size_t start = key.size();
    // This is a first guess. ucol_getSortKey returns the full length it needs even when the buffer
    // is too small, and the loop then retries with exactly that size.
    std::size_t capacity = wide.size() * 4 + 16;
    for (;;) {
        key.resize(start + capacity);
        const std::int32_t needed = ucol_getSortKey(
            impl_->collator.get(), wide.data(), static_cast<std::int32_t>(wide.size()),
            reinterpret_cast<std::uint8_t*>(key.data() + start),
            static_cast<std::int32_t>(capacity));
        // A result of zero signals an error; the key then holds only a single zero byte.
        if (needed <= 0) {
            key.resize(start);
            key.push_back('\0');
            return;
        }
        if (static_cast<std::size_t>(needed) <= capacity) {
            // needed counts the key's terminating zero byte, so the key keeps it.
            key.resize(start + static_cast<std::size_t>(needed));
            return;
        }
        capacity = static_cast<std::size_t>(needed);
    }
}

void TextServices::GetVersion(int& major, int& minor, int& build) {
    major = kVersionMajor;
    minor = kVersionMinor;
    build = kVersionBuild;
}

void TextServices::GetInitialLetter(std::string_view text, IStringSetter& letter) {
    std::size_t length = 0;
    // The UTF-16 text goes into the buffer Impl keeps for CodePageToWide, and FirstLetter reads it
    // from there.
    const char16_t* wide = CodePageToWide(CodePage::kUtf8, text, &length);
    impl_->FirstLetter(std::u16string_view(wide, length), impl_->letter, nullptr);
    // NFKC joins the letter and its marks back together, so E + U+0301 becomes "É".
    impl_->Normalize(impl_->nfkc, impl_->letter, impl_->composed);
    letter.SetString(WideToCodePage(CodePage::kUtf8, impl_->composed));
}

void TextServices::GetInitialLetters(std::string_view text, IStringSetter& letter,
                                     IStringSetter& indexLetter) {
    std::size_t length = 0;
    const char16_t* wide = CodePageToWide(CodePage::kUtf8, text, &length);
    impl_->FirstLetter(std::u16string_view(wide, length), impl_->letter, &impl_->baseLetter);

    impl_->Normalize(impl_->nfkc, impl_->letter, impl_->composed);
    // This result is copied because the next WideToCodePage call writes to the same buffer.
    impl_->letterUtf8 = WideToCodePage(CodePage::kUtf8, impl_->composed);
    impl_->Normalize(impl_->nfkc, impl_->baseLetter, impl_->composed);
    const char* baseUtf8 = WideToCodePage(CodePage::kUtf8, impl_->composed);

    letter.SetString(impl_->letterUtf8.c_str());
    // Only the first byte of the base letter is tested. An empty base gives a zero byte, which is
    // not a letter, so indexLetter then receives letter.
    if (IsWindows1252Letter(static_cast<unsigned char>(baseUtf8[0]))) {
        indexLetter.SetString(baseUtf8);
    } else {
        indexLetter.SetString(impl_->letterUtf8.c_str());
    }
}

void TextServices::ToUpper(IStringSetterGetter& text) {
    const std::string_view input = UpToZero(text.GetString());
    // ASCII is already in NFC, so its bytes are upper-cased directly in letterUtf8 without
    // normalising.
    if (IsAscii(input)) {
        std::string& upper = impl_->letterUtf8;
        upper.assign(input);
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        text.SetString(upper.c_str());
        return;
    }
    std::size_t length = 0;
    // This fills the Impl buffer that the loop below edits in place.
    CodePageToWide(CodePage::kUtf8, input, &length);
    for (char16_t& unit : impl_->wide) {
        // Surrogate units are left alone, so characters above U+FFFF keep their case, and a
        // mapping that would leave the BMP is skipped.
        if (!U16_IS_SURROGATE(unit)) {
            const UChar32 upper = u_toupper(unit);
            if (upper <= 0xFFFF) {
                unit = static_cast<char16_t>(upper);
            }
        }
    }
    // WideToCodePage stops at the first zero unit and puts the text into NFC.
    text.SetString(WideToCodePage(CodePage::kUtf8, impl_->wide));
}

void TextServices::WideToUtf8(std::u16string_view text, IStringSetter& out) {
    out.SetString(WideToCodePage(CodePage::kUtf8, text));
}

void TextServices::AnsiToUtf8(IStringSetterGetter& text) {
    const std::string_view input = UpToZero(text.GetString());
    if (IsAscii(input)) {
        // For ASCII input, only an embedded zero changes anything: the sink is then cut at that
        // zero.
        if (input.size() != text.GetString().size()) {
            text.SetString(input.data(), input.size());
        }
        return;
    }
    // Every Windows-1252 text is already in NFC (the code page holds no combining marks), so
    // the bytes are encoded straight away.
    std::string& utf8 = impl_->multiByte;
    utf8.clear();
    // Every Windows-1252 unit is below U+10000, so one to three UTF-8 bytes suffice; byte 0x80
    // becomes U+20AC, which is written as E2 82 AC.
    for (char c : input) {
        const char16_t unit = Windows1252ToUnit(static_cast<unsigned char>(c));
        if (unit < 0x80) {
            utf8.push_back(static_cast<char>(unit));
        } else if (unit < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (unit >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xE0 | (unit >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
    text.SetString(utf8.data(), utf8.size());
}

void TextServices::Utf8ToWindows1252(IStringSetterGetter& text) {
    std::size_t length = 0;
    // The sink's text is read and converted before WideToWindows1252 replaces it.
    const char16_t* wide = CodePageToWide(CodePage::kUtf8, text.GetString(), &length);
    WideToWindows1252(std::u16string_view(wide, length), text);
}

void TextServices::WideToWindows1252(std::u16string_view text, IStringSetter& out) {
    out.SetString(WideToCodePage(CodePage::kWindows1252, text));
}

bool TextServices::IsCombiningMark(char16_t unit) {
    return (unit >= 0x0300 && unit <= 0x036E) || (unit >= 0xFE20 && unit <= 0xFE2E);
}

void TextServices::GetCreatedBanner(IStringSetter& out) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills a tm owned by the caller instead of the C library's static one.
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
        throw std::invalid_argument("The local time cannot be determined");
    }
    FormatCreatedBanner(local, out);
}

void TextServices::FormatCreatedBanner(const std::tm& when, IStringSetter& out) {
    std::array<char, 128> buffer{};
    // strftime returns 0 when the banner does not fit in 128 bytes, and the banner is then empty.
    const std::size_t length = std::strftime(
        buffer.data(), buffer.size(), "<H2 ALIGN=CENTER>Created %A, %B %d, %Y </H2><BR>", &when);
    const std::string_view banner(buffer.data(), length);

    // strftime writes in the codeset of the LC_TIME locale.
    const char* codeset = nl_langinfo(CODESET);
    std::u16string& wide = impl_->scratch;
    // A missing codeset, a UTF-8 codeset or a pure-ASCII banner is decoded as UTF-8.
    if (codeset == nullptr || std::strcmp(codeset, "UTF-8") == 0 || IsAscii(banner)) {
        impl_->Utf8ToUtf16(banner, wide);
    } else {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(codeset, &error));
        wide.resize(banner.size() * 2 + 2);
        const std::int32_t units =
            U_SUCCESS(error) ? ucnv_toUChars(converter.get(), wide.data(),
                                             static_cast<std::int32_t>(wide.size()), banner.data(),
                                             static_cast<std::int32_t>(banner.size()), &error)
                             : 0;
        // If the converter cannot be opened or the conversion fails, the banner is empty.
        wide.resize(U_SUCCESS(error) ? static_cast<std::size_t>(units) : 0);
    }
    const char* utf8 = WideToCodePage(CodePage::kUtf8, wide);
    // strlen stops at the terminating zero that WideToCodePage writes.
    out.SetString(utf8, std::strlen(utf8));
}

const char* TextServices::WideToCodePage(CodePage codePage, std::u16string_view text) {
    // Anything after the first zero unit is dropped before normalising.
    impl_->Normalize(impl_->nfc, UpToZero(text), impl_->normalized);
    const std::u16string& normalized = impl_->normalized;
    std::string& out = impl_->multiByte;
    if (codePage == CodePage::kWindows1252) {
        impl_->EncodeWindows1252(normalized, out);
        return out.c_str();
    }
    out.resize(normalized.size() * 3);  // at most three UTF-8 bytes per UTF-16 unit
    std::int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<std::int32_t>(out.size()), &length,
                       normalized.data(), static_cast<std::int32_t>(normalized.size()), 0xFFFD,
                       nullptr, &error);
    // On failure the result is empty.
    out.resize(U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0);
    return out.c_str();
}

const char16_t* TextServices::CodePageToWide(CodePage codePage, std::string_view text,
                                             std::size_t* length) {
    std::u16string& out = impl_->wide;
    if (codePage == CodePage::kWindows1252) {
        // Each byte maps to exactly one unit, so the output has as many units as the input has
        // bytes.
        out.resize(text.size());
        std::transform(text.begin(), text.end(), out.begin(),
                       [](char c) { return Windows1252ToUnit(static_cast<unsigned char>(c)); });
    } else {
        impl_->Utf8ToUtf16(text, out);
    }
    if (length != nullptr) {
        *length = out.size();
    }
    // c_str supplies the terminating zero that callers rely on.
    return out.c_str();
}

TextServices& SharedTextServices() {
    // A function-local static is built on the first call, with thread-safe initialisation, and
    // lives until the process exits.
    static TextServices services;
    return services;
}

}  // namespace tavorin
