/*
 * Records the window-manager calls of a run without a window. Each progress, status and counter
 * call is stored first and then passed to the observer when one is set. The banner date can be
 * fixed instead of read from the clock.
 */
#include "services/headless_window_manager.h"

namespace tavorin {

HeadlessWindowManager::HeadlessWindowManager() : HeadlessWindowManager(SharedTextServices()) {}

HeadlessWindowManager::HeadlessWindowManager(TextServices& textServices)
    : TextServicesWindowManager(textServices) {}

void HeadlessWindowManager::SetStatusText(std::string_view text) {
    statusText_.assign(text);
    statusTexts_.emplace_back(text);
    if (observer_ != nullptr) {
        observer_->OnStatusText(text);
    }
}

bool HeadlessWindowManager::SetProgress(int position) {
    // Repeated positions are left out of the list, though progress_ and the observer see every
    // call.
    if (progressPositions_.empty() || progressPositions_.back() != position) {
        progressPositions_.push_back(position);
    }
    progress_ = position;
    if (observer_ != nullptr) {
        observer_->OnProgress(position);
    }
    // Becomes false as soon as RequestQuit has been called, from any thread.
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

void HeadlessWindowManager::GetCreatedBanner(IStringSetter& out) {
    // With a fixed time the banner is formatted from it; otherwise the base class supplies it.
    if (bannerTime_) {
        text_.FormatCreatedBanner(*bannerTime_, out);
    } else {
        TextServicesWindowManager::GetCreatedBanner(out);
    }
}

}  // namespace tavorin
