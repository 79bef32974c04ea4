#pragma once

#include <cstddef>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "services/collation_keys.h"
#include "services/string_setter.h"

namespace tavorin {

// The code pages the conversions know.
enum class CodePage {
    kUtf8 = 65001,
    // The active ANSI code page on every system.
    kWindows1252 = 1252,
};

// The Unicode and code-page services behind every window manager: collation, upper-casing,
// initial letters, conversions between UTF-8, UTF-16 and Windows-1252, and the dated banner.
// Built on ICU. 8-bit text is UTF-8 unless an operation says otherwise; wide text is UTF-16.
// Ill-formed input never fails: ill-formed UTF-8 sequences and lone surrogates become U+FFFD.
//
// One object serves one thread; the conversion buffers make it unsafe to share between
// threads. Window managers normally share the process-wide SharedTextServices().
class TextServices final : public ICollationKeys {
  public:
    // Collates by the current LC_COLLATE locale of the process (set by the front ends with
    // setlocale(LC_ALL, "")).
    TextServices();
    // Collates by the locale named `collationLocale`, written as setlocale names it
    // ("en_US.UTF-8", "de_DE@euro"). "C", "POSIX", "C.<codeset>" and "" compare UTF-16 code
    // units; any other name chooses the ICU collator of its language and territory.
    explicit TextServices(std::string_view collationLocale);
    ~TextServices() override;
    TextServices(const TextServices&) = delete;
    TextServices& operator=(const TextServices&) = delete;

    // True when texts are compared by UTF-16 code units rather than by an ICU collator.
    bool UsesCodeUnitOrder() const;

    // Negative, zero or positive as UTF-8 `a` sorts before, with or after `b`.
    int CompareStrings(std::string_view a, std::string_view b);
    void AppendCollationKey(std::string_view text, std::string& key) override;

    // The project version: kVersionMajor, kVersionMinor, kVersionBuild of services/version.h.
    static void GetVersion(int& major, int& minor, int& build);

    // The first character of `text` with the combining marks that follow it in the
    // decomposed (NFKD) text, recomposed (NFKC) and given as UTF-8. Marks are gathered only at
    // positions below the length of `text` in UTF-16 units, so a text that is a single
    // precomposed "É" gives "E". An empty text gives an empty letter.
    void GetInitialLetter(std::string_view text, IStringSetter& letter);
    // `letter` as GetInitialLetter; `indexLetter` the first character alone when the first
    // byte of its UTF-8 form is a Windows-1252 letter, else the same as `letter`.
    void GetInitialLetters(std::string_view text, IStringSetter& letter,
                           IStringSetter& indexLetter);

    // Upper-cases every UTF-16 unit on its own (simple case mapping), then NFC.
    void ToUpper(IStringSetterGetter& text);
    // NFC UTF-8 of `text`, given zero-terminated (the text ends at a U+0000).
    void WideToUtf8(std::u16string_view text, IStringSetter& out);
    // The sink's Windows-1252 bytes are replaced by their NFC UTF-8 form.
    void AnsiToUtf8(IStringSetterGetter& text);
    // The sink's UTF-8 text is replaced by its NFC Windows-1252 form.
    void Utf8ToWindows1252(IStringSetterGetter& text);
    // NFC Windows-1252 form of `text`, given zero-terminated. A character Windows-1252 lacks
    // becomes its base letter when it decomposes into one ("Ā" -> "A"), else "?".
    void WideToWindows1252(std::u16string_view text, IStringSetter& out);
    // True for U+0300..U+036E and U+FE20..U+FE2E.
    static bool IsCombiningMark(char16_t unit);

    // "<H2 ALIGN=CENTER>Created %A, %B %d, %Y </H2><BR>" for the current local time, names
    // in the language of LC_TIME, as UTF-8. Throws std::invalid_argument when the local time
    // cannot be determined.
    void GetCreatedBanner(IStringSetter& out);
    // The same banner for the time `when`.
    void FormatCreatedBanner(const std::tm& when, IStringSetter& out);

    // NFC form of `text` in `codePage`, zero-terminated, in a buffer of this object that stays
    // valid until the next WideToCodePage call. Failure gives an empty text.
    const char* WideToCodePage(CodePage codePage, std::u16string_view text);
    // `text` in `codePage` as UTF-16, zero-terminated, in a buffer of this object that stays
    // valid until the next CodePageToWide call; `length`, when given, receives its length in
    // units. Failure gives an empty text.
    const char16_t* CodePageToWide(CodePage codePage, std::string_view text,
                                   std::size_t* length = nullptr);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The process-wide text services, made on first use with the locale then in force.
TextServices& SharedTextServices();

}  // namespace tavorin
