#pragma once

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "services/current_window_manager.h"
#include "services/window_manager_interface.h"

namespace tavorin::testing {

// A window manager whose conversions are the real ones (Windows-1252, NFC) for character-set
// tests; the other operations do nothing.
class IcuWindowManager final : public IWindowManager {
  public:
    int CompareStrings(std::string_view a, std::string_view b) override { return a.compare(b); }
    void SetStatusText(std::string_view) override {}
    bool SetProgress(int) override { return true; }
    void SetIndividualCount(std::uint64_t) override {}
    void SetFamilyCount(std::uint64_t) override {}
    void SetSortedCount(std::uint64_t) override {}
    void GetVersion(int& major, int& minor, int& build) override {
        major = 3;
        minor = 63;
        build = 0;
    }
    void GetInitialLetters(std::string_view, IStringSetter&, IStringSetter&) override {}
    void GetInitialLetter(std::string_view, IStringSetter&) override {}
    void ToUpper(IStringSetterGetter&) override {}
    void WideToUtf8(std::u16string_view text, IStringSetter& out) override {
        ++wideCalls;
        const std::string utf8 =
            Nfc(icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())));
        out.SetString(utf8.data(), utf8.size());
    }
    void AnsiToUtf8(IStringSetterGetter& text) override {
        ++ansiCalls;
        const std::string_view bytes = text.GetString();
        const std::string utf8 = Nfc(
            icu::UnicodeString(bytes.data(), static_cast<int32_t>(bytes.size()), "windows-1252"));
        text.SetString(utf8.data(), utf8.size());
    }
    void Utf8ToWindows1252(IStringSetterGetter&) override {}
    void WideToWindows1252(std::u16string_view, IStringSetter&) override {}
    bool IsCombiningMark(char16_t unit) override {
        return (unit >= 0x0300 && unit <= 0x036E) || (unit >= 0xFE20 && unit <= 0xFE2E);
    }
    void GetCreatedBanner(IStringSetter&) override {}

    int wideCalls = 0;
    int ansiCalls = 0;

  private:
    static std::string Nfc(const icu::UnicodeString& text) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
        std::string utf8;
        nfc->normalize(text, status).toUTF8String(utf8);
        return utf8;
    }
};

// Makes the one IcuWindowManager of the test program current, with its counters at zero.
inline IcuWindowManager& UseTestWindowManager() {
    static IcuWindowManager windowManager;
    windowManager.wideCalls = 0;
    windowManager.ansiCalls = 0;
    SetCurrentWindowManager(windowManager);
    return windowManager;
}

}  // namespace tavorin::testing
