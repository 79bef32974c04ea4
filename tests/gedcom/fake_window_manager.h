#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/collation_keys.h"
#include "services/window_manager_interface.h"

namespace tavorin::testing {

// A window manager for import tests: it records the counter calls in order, compares texts
// with ASCII letters folded to lower case (so that "smith" and "Smith" compare equal, as a
// locale's collation may make them), upper-cases ASCII letters and passes every other text
// through unchanged.
class FakeWindowManager : public IWindowManager {
  public:
    struct Counter {
        char kind;  // 'I' individuals, 'F' families, 'S' sorted
        std::uint64_t value;
        bool operator==(const Counter&) const = default;
    };

    std::vector<Counter> counters;
    int compareCalls = 0;

    std::vector<std::uint64_t> CountsOf(char kind) const {
        std::vector<std::uint64_t> values;
        for (const Counter& c : counters) {
            if (c.kind == kind) {
                values.push_back(c.value);
            }
        }
        return values;
    }

    static std::string Fold(std::string_view text) {
        std::string folded(text);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return folded;
    }

    int CompareStrings(std::string_view a, std::string_view b) override {
        ++compareCalls;
        return Fold(a).compare(Fold(b));
    }
    void SetStatusText(std::string_view) override {}
    bool SetProgress(int) override { return true; }
    void SetIndividualCount(std::uint64_t count) override { counters.push_back({'I', count}); }
    void SetFamilyCount(std::uint64_t count) override { counters.push_back({'F', count}); }
    void SetSortedCount(std::uint64_t count) override { counters.push_back({'S', count}); }
    void GetVersion(int& major, int& minor, int& build) override {
        major = 3;
        minor = 63;
        build = 0;
    }
    void GetInitialLetters(std::string_view text, IStringSetter& letter,
                           IStringSetter& indexLetter) override {
        letter.SetString(text.data(), text.empty() ? 0 : 1);
        indexLetter.SetString(text.data(), text.empty() ? 0 : 1);
    }
    void GetInitialLetter(std::string_view text, IStringSetter& letter) override {
        letter.SetString(text.data(), text.empty() ? 0 : 1);
    }
    void ToUpper(IStringSetterGetter& text) override {
        std::string upper(text.GetString());
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        text.SetString(upper.data(), upper.size());
    }
    void WideToUtf8(std::u16string_view text, IStringSetter& out) override {
        std::string narrow;
        for (char16_t unit : text) {
            narrow.push_back(static_cast<char>(unit));
        }
        out.SetString(narrow.data(), narrow.size());
    }
    void AnsiToUtf8(IStringSetterGetter&) override {}
    void Utf8ToWindows1252(IStringSetterGetter&) override {}
    void WideToWindows1252(std::u16string_view text, IStringSetter& out) override {
        WideToUtf8(text, out);
    }
    bool IsCombiningMark(char16_t unit) override {
        return (unit >= 0x0300 && unit <= 0x036E) || (unit >= 0xFE20 && unit <= 0xFE2E);
    }
    void GetCreatedBanner(IStringSetter& out) override { out.SetString("Created"); }
};

// The same window manager offering collation keys that order exactly as CompareStrings does:
// the folded text and a zero terminator.
class KeyedFakeWindowManager : public FakeWindowManager, public ICollationKeys {
  public:
    int keyCalls = 0;

    void AppendCollationKey(std::string_view text, std::string& key) override {
        ++keyCalls;
        key += Fold(text);
        key.push_back('\0');
    }
};

}  // namespace tavorin::testing
