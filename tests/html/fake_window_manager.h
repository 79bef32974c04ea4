#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/window_manager_interface.h"

namespace tavorin::testing {

// A window manager with predictable text services for page tests: comparison by bytes after
// folding a few accented capitals to their plain letter (so "ÁLVAREZ" sorts between "ADAMS"
// and "BAKER"), with the bytes deciding ties; a fixed banner; and initial letters taken from the
// first UTF-8 character (with the combining marks U+0300..U+036F that follow it); the index letter
// of a few accented capitals is their plain letter. Status texts and progress values are recorded.
class FakeWindowManager : public IWindowManager {
  public:
    int CompareStrings(std::string_view a, std::string_view b) override {
        ++compareCalls;
        const int folded = Fold(a).compare(Fold(b));
        const int order = folded != 0 || ignoreCase ? folded : a.compare(b);
        return order < 0 ? -1 : (order == 0 ? 0 : 1);
    }
    void SetStatusText(std::string_view text) override { statusTexts.emplace_back(text); }
    bool SetProgress(int position) override {
        progress.push_back(position);
        return true;
    }
    void SetIndividualCount(std::uint64_t) override {}
    void SetFamilyCount(std::uint64_t) override {}
    void SetSortedCount(std::uint64_t) override {}
    void GetVersion(int& major, int& minor, int& build) override {
        major = versionMajor;
        minor = versionMinor;
        build = versionBuild;
    }
    void GetInitialLetters(std::string_view text, IStringSetter& letter,
                           IStringSetter& indexLetter) override {
        const std::string initial = InitialOf(text);
        letter.SetString(initial.data(), initial.size());
        const std::string index = IndexLetterOf(initial);
        indexLetter.SetString(index.data(), index.size());
    }
    void GetInitialLetter(std::string_view text, IStringSetter& letter) override {
        const std::string initial = InitialOf(text);
        letter.SetString(initial.data(), initial.size());
    }
    void ToUpper(IStringSetterGetter&) override {}
    void WideToUtf8(std::u16string_view, IStringSetter& out) override { out.SetString(""); }
    void AnsiToUtf8(IStringSetterGetter&) override {}
    void Utf8ToWindows1252(IStringSetterGetter&) override {}
    void WideToWindows1252(std::u16string_view, IStringSetter& out) override { out.SetString(""); }
    bool IsCombiningMark(char16_t unit) override { return unit >= 0x300 && unit <= 0x36E; }
    void GetCreatedBanner(IStringSetter& out) override { out.SetString(banner.c_str()); }

    static std::string InitialOf(std::string_view text) {
        std::size_t end = CharacterEnd(text, 0);
        // Combining diacritical marks are U+0300..U+036F: bytes CC 80 .. CD AF.
        while (end + 1 < text.size() &&
               ((text[end] == '\xCC' && static_cast<unsigned char>(text[end + 1]) >= 0x80) ||
                (text[end] == '\xCD' && static_cast<unsigned char>(text[end + 1]) <= 0xAF))) {
            end += 2;
        }
        return std::string(text.substr(0, end));
    }

    std::string IndexLetterOf(const std::string& initial) const {
        for (const auto& [accented, plain] : plainLetters) {
            if (initial == accented) {
                return plain;
            }
        }
        return initial;
    }

    int versionMajor = 3;
    int versionMinor = 63;
    int versionBuild = 0;
    std::string banner = "<H3>Created 1 March 2026</H3>\n";
    std::vector<std::pair<std::string, std::string>> plainLetters = {
        {"\xC3\x81", "A"},   // Á
        {"\xC3\x89", "E"},   // É
        {"\xC3\x96", "O"},   // Ö
        {"E\xCC\x81", "E"},  // E + combining acute
    };
    // Compare without regard to ASCII case (bytes no longer decide ties).
    bool ignoreCase = false;
    std::vector<std::string> statusTexts;
    std::vector<int> progress;
    int compareCalls = 0;

  private:
    std::string Fold(std::string_view text) const {
        std::string folded;
        std::size_t i = 0;
        while (i < text.size()) {
            const std::string initial = InitialOf(text.substr(i));
            std::string letter = IndexLetterOf(initial);
            if (ignoreCase && letter.size() == 1) {
                letter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
            }
            folded += letter;
            i += std::max<std::size_t>(initial.size(), 1);
        }
        return folded;
    }

    static std::size_t CharacterEnd(std::string_view text, std::size_t start) {
        if (start >= text.size()) {
            return start;
        }
        const auto lead = static_cast<unsigned char>(text[start]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        return std::min(text.size(), start + length);
    }
};

}  // namespace tavorin::testing
