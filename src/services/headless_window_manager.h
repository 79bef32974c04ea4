#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/text_services.h"
#include "services/text_services_window_manager.h"

namespace tavorin {

// A window manager without a window, for the command line and for tests. Progress, status
// and counter calls are recorded (and passed to an optional observer, which the command line
// uses to print progress); no messages are pumped. Text services are delegated to a
// TextServices object, by default the process-wide one.
class HeadlessWindowManager final : public TextServicesWindowManager {
  public:
    enum class Counter { kIndividuals, kFamilies, kSorted };

    // Told of every progress, status and counter call, after it has been recorded.
    class Observer {
      public:
        virtual ~Observer() = default;
        virtual void OnStatusText(std::string_view /*text*/) {}
        virtual void OnProgress(int /*position*/) {}
        virtual void OnCount(Counter /*counter*/, std::uint64_t /*count*/) {}
    };

    // Uses SharedTextServices().
    HeadlessWindowManager();
    // Uses `textServices`, which must outlive this object.
    explicit HeadlessWindowManager(TextServices& textServices);

    // The observer (not owned; null for none) must outlive its use here.
    void SetObserver(Observer* observer) { observer_ = observer; }

    // From now on GetCreatedBanner dates the banner `when` instead of the current time, so that
    // two runs write identical pages (the benchmarks compare whole sites byte for byte).
    void SetBannerTime(const std::tm& when) { bannerTime_ = when; }

    // From now on SetProgress returns false. Safe to call from a signal handler.
    void RequestQuit() { quitRequested_.store(true, std::memory_order_relaxed); }
    bool QuitRequested() const { return quitRequested_.load(std::memory_order_relaxed); }

    // What has been recorded.
    const std::string& StatusText() const { return statusText_; }
    // Every status text in the order set.
    const std::vector<std::string>& StatusTexts() const { return statusTexts_; }
    // The last position, -1 before the first SetProgress.
    int Progress() const { return progress_; }
    // The positions, each kept only when it differs from the one before.
    const std::vector<int>& ProgressPositions() const { return progressPositions_; }
    std::uint64_t IndividualCount() const { return individualCount_; }
    std::uint64_t FamilyCount() const { return familyCount_; }
    std::uint64_t SortedCount() const { return sortedCount_; }

    void GetCreatedBanner(IStringSetter& out) override;

    void SetStatusText(std::string_view text) override;
    bool SetProgress(int position) override;
    void SetIndividualCount(std::uint64_t count) override;
    void SetFamilyCount(std::uint64_t count) override;
    void SetSortedCount(std::uint64_t count) override;

  private:
    void Count(Counter counter, std::uint64_t count, std::uint64_t& field);

    Observer* observer_ = nullptr;
    std::optional<std::tm> bannerTime_;
    std::atomic<bool> quitRequested_{false};
    std::string statusText_;
    std::vector<std::string> statusTexts_;
    int progress_ = -1;
    std::vector<int> progressPositions_;
    std::uint64_t individualCount_ = 0;
    std::uint64_t familyCount_ = 0;
    std::uint64_t sortedCount_ = 0;
};

}  // namespace tavorin
