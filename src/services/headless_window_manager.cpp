#include "services/headless_window_manager.h"

namespace tavorin {

HeadlessWindowManager::HeadlessWindowManager() : HeadlessWindowManager(SharedTextServices()) {}

HeadlessWindowManager::HeadlessWindowManager(TextServices& textServices) : text_(textServices) {}

int HeadlessWindowManager::CompareStrings(std::string_view a, std::string_view b) {
    return text_.CompareStrings(a, b);
}

void HeadlessWindowManager::SetStatusText(std::string_view text) {
    statusText_.assign(text);
    statusTexts_.emplace_back(text);
    if (observer_ != nullptr) {
        observer_->OnStatusText(text);
    }
}

bool HeadlessWindowManager::SetProgress(int position) {
    if (progressPositions_.empty() || progressPositions_.back() != position) {
        progressPositions_.push_back(position);
    }
    progress_ = position;
    if (observer_ != nullptr) {
        observer_->OnProgress(position);
    }
    return !QuitRequested();
}

void HeadlessWindowManager::Count(Counter counter, std::uint64_t count, std::uint64_t& field) {
    field = count;
    if (observer_ != nullptr) {
        observer_->OnCount(counter, count);
    }
}

void HeadlessWindowManager::SetIndividualCount(std::uint64_t count) {
    Count(Counter::kIndividuals, count, individualCount_);
}

void HeadlessWindowManager::SetFamilyCount(std::uint64_t count) {
    Count(Counter::kFamilies, count, familyCount_);
}

void HeadlessWindowManager::SetSortedCount(std::uint64_t count) {
    Count(Counter::kSorted, count, sortedCount_);
}

void HeadlessWindowManager::GetVersion(int& major, int& minor, int& build) {
    TextServices::GetVersion(major, minor, build);
}

void HeadlessWindowManager::GetInitialLetters(std::string_view text, IStringSetter& letter,
                                              IStringSetter& indexLetter) {
    text_.GetInitialLetters(text, letter, indexLetter);
}

void HeadlessWindowManager::GetInitialLetter(std::string_view text, IStringSetter& letter) {
    text_.GetInitialLetter(text, letter);
}

void HeadlessWindowManager::ToUpper(IStringSetterGetter& text) {
    text_.ToUpper(text);
}

void HeadlessWindowManager::WideToUtf8(std::u16string_view text, IStringSetter& out) {
    text_.WideToUtf8(text, out);
}

void HeadlessWindowManager::AnsiToUtf8(IStringSetterGetter& text) {
    text_.AnsiToUtf8(text);
}

void HeadlessWindowManager::Utf8ToWindows1252(IStringSetterGetter& text) {
    text_.Utf8ToWindows1252(text);
}

void HeadlessWindowManager::WideToWindows1252(std::u16string_view text, IStringSetter& out) {
    text_.WideToWindows1252(text, out);
}

bool HeadlessWindowManager::IsCombiningMark(char16_t unit) {
    return TextServices::IsCombiningMark(unit);
}

void HeadlessWindowManager::GetCreatedBanner(IStringSetter& out) {
    text_.GetCreatedBanner(out);
}

void HeadlessWindowManager::AppendCollationKey(std::string_view text, std::string& key) {
    text_.AppendCollationKey(text, key);
}

}  // namespace tavorin
