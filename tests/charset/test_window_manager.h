/*
 * Supplies the window manager that the charset tests install. CountingWindowManager passes every
 * call on to a private HeadlessWindowManager and counts only WideToUtf8 and AnsiToUtf8 calls, in
 * two public fields. UseTestWindowManager keeps a single static instance, sets both counters back
 * to zero and registers that instance through SetCurrentWindowManager. A test should call
 * UseTestWindowManager before the code it checks and read the counters afterwards. The counters
 * are shared for the whole program and go back to zero only through that function.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "services/current_window_manager.h"
#include "services/headless_window_manager.h"
#include "services/window_manager_interface.h"

namespace tavorin::testing {

// Passes every call to a HeadlessWindowManager and counts the two conversions through which
// the character sets decode values, so that tests can see when a value needed no conversion.
class CountingWindowManager final : public IWindowManager {
  public:
    int CompareStrings(std::string_view a, std::string_view b) override {
        return inner_.CompareStrings(a, b);
    }
    void SetStatusText(std::string_view text) override { inner_.SetStatusText(text); }
    bool SetProgress(int position) override { return inner_.SetProgress(position); }
    void SetIndividualCount(std::uint64_t count) override { inner_.SetIndividualCount(count); }
    void SetFamilyCount(std::uint64_t count) override { inner_.SetFamilyCount(count); }
    void SetSortedCount(std::uint64_t count) override { inner_.SetSortedCount(count); }
    void GetVersion(int& major, int& minor, int& build) override {
        inner_.GetVersion(major, minor, build);
    }
    void GetInitialLetters(std::string_view text, IStringSetter& letter,
                           IStringSetter& indexLetter) override {
        inner_.GetInitialLetters(text, letter, indexLetter);
    }
    void GetInitialLetter(std::string_view text, IStringSetter& letter) override {
        inner_.GetInitialLetter(text, letter);
    }
    void ToUpper(IStringSetterGetter& text) override { inner_.ToUpper(text); }
    void WideToUtf8(std::u16string_view text, IStringSetter& out) override {
        // The count goes up before the call is passed on, so every call is counted whatever the
        // inner manager does with it.
        ++wideCalls;
        inner_.WideToUtf8(text, out);
    }
    void AnsiToUtf8(IStringSetterGetter& text) override {
        ++ansiCalls;
        inner_.AnsiToUtf8(text);
    }
    void Utf8ToWindows1252(IStringSetterGetter& text) override { inner_.Utf8ToWindows1252(text); }
    void WideToWindows1252(std::u16string_view text, IStringSetter& out) override {
        inner_.WideToWindows1252(text, out);
    }
    bool IsCombiningMark(char16_t unit) override { return inner_.IsCombiningMark(unit); }
    void GetCreatedBanner(IStringSetter& out) override { inner_.GetCreatedBanner(out); }

    // These are public so tests can read them directly; nothing in the class resets them.
    int wideCalls = 0;
    int ansiCalls = 0;

  private:
    // Every result comes from this member; the wrapper adds only the two counters.
    HeadlessWindowManager inner_;
};

// Makes the one CountingWindowManager of the test program current, its counters at zero.
inline CountingWindowManager& UseTestWindowManager() {
    // A function-local static, so each call returns the same object and it lives until the program
    // ends, after any single test has finished.
    static CountingWindowManager windowManager;
    // Counters carry over between tests unless they are reset here, since the instance is shared.
    windowManager.wideCalls = 0;
    windowManager.ansiCalls = 0;
    SetCurrentWindowManager(windowManager);
    return windowManager;
}

}  // namespace tavorin::testing
