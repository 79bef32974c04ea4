#pragma once

#include <cstdint>
#include <string_view>

#include "services/string_setter.h"

namespace tavorin {

// The one interface through which import and export reach the user interface and the
// platform's text services. 8-bit text is UTF-8 unless an operation says otherwise; wide text
// is UTF-16. The order of the operations is part of the interface: add nothing in between.
class IWindowManager {
  public:
    virtual ~IWindowManager() = default;

    // Negative, zero or positive as `a` sorts before, with or after `b` in the user's locale.
    virtual int CompareStrings(std::string_view a, std::string_view b) = 0;
    // Shows `text` in the status label; pumps no messages.
    virtual void SetStatusText(std::string_view text) = 0;
    // Moves the progress bar to `position` (0..100) and pumps messages. False once the user
    // has asked the application to quit: a caller that can stop should stop.
    virtual bool SetProgress(int position) = 0;
    virtual void SetIndividualCount(std::uint64_t count) = 0;
    virtual void SetFamilyCount(std::uint64_t count) = 0;
    virtual void SetSortedCount(std::uint64_t count) = 0;
    // The program's version (services/version.h): 3, 63, 0 for Tavorin 3.63.
    virtual void GetVersion(int& major, int& minor, int& build) = 0;
    // The first letter of `text` with its combining marks, and the letter to index it under.
    virtual void GetInitialLetters(std::string_view text, IStringSetter& letter,
                                   IStringSetter& indexLetter) = 0;
    virtual void GetInitialLetter(std::string_view text, IStringSetter& letter) = 0;
    // Replaces the sink's text by its upper-case form.
    virtual void ToUpper(IStringSetterGetter& text) = 0;
    // NFC-normalised UTF-8 form of `text`.
    virtual void WideToUtf8(std::u16string_view text, IStringSetter& out) = 0;
    // The sink's text, taken as Windows-1252 bytes, is replaced by its NFC UTF-8 form.
    virtual void AnsiToUtf8(IStringSetterGetter& text) = 0;
    // The sink's UTF-8 text is replaced by its Windows-1252 form.
    virtual void Utf8ToWindows1252(IStringSetterGetter& text) = 0;
    virtual void WideToWindows1252(std::u16string_view text, IStringSetter& out) = 0;
    // True for U+0300..U+036E and U+FE20..U+FE2E.
    virtual bool IsCombiningMark(char16_t unit) = 0;
    // The dated "Created" heading of the pages. Throws std::invalid_argument when the local
    // time cannot be determined.
    virtual void GetCreatedBanner(IStringSetter& out) = 0;
};

}  // namespace tavorin
