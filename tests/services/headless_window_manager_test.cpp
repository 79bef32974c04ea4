/*
 * Checks the window manager used when no window is shown. It keeps the latest status text,
 * progress and counters, lists the status texts and progress positions it was given, and passes
 * each call on to an attached observer. SetProgress reports whether work should go on and turns
 * false after a quit request. The manager also supplies text services, collation keys and a dated
 * banner.
 */
#include "services/headless_window_manager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "services/string_setter.h"

namespace tavorin {
namespace {

class RecordingObserver : public HeadlessWindowManager::Observer {
  public:
    // Each callback is flattened to a line of text, so the whole call order can be compared in one
    // check.
    void OnStatusText(std::string_view text) override {
        events.push_back("status " + std::string(text));
    }
    void OnProgress(int position) override {
        events.push_back("progress " + std::to_string(position));
    }
    void OnCount(HeadlessWindowManager::Counter counter, std::uint64_t count) override {
        // The counter appears as its integer value: individual is 0, family 1 and sorted 2, as the
        // expected list below shows.
        events.push_back("count " + std::to_string(static_cast<int>(counter)) + " " +
                         std::to_string(count));
    }
    std::vector<std::string> events;
};

TEST(HeadlessWindowManager, RecordsProgressStatusAndCounters) {
    TextServices services("C");
    HeadlessWindowManager manager(services);
    RecordingObserver observer;
    manager.SetObserver(&observer);
    // Before any SetProgress call the position reads -1.
    EXPECT_EQ(manager.Progress(), -1);

    manager.SetStatusText("Exporting Surnames");
    EXPECT_TRUE(manager.SetProgress(0));
    // The repeated 0 reaches the observer twice but appears only once in ProgressPositions.
    EXPECT_TRUE(manager.SetProgress(0));
    EXPECT_TRUE(manager.SetProgress(40));
    manager.SetStatusText("Exporting Index Files");
    manager.SetIndividualCount(0);
    manager.SetFamilyCount(7);
    // Five billion exceeds 32 bits, so the sorted count has to be held as a 64-bit value.
    manager.SetSortedCount(5'000'000'000ULL);

    EXPECT_EQ(manager.StatusText(), "Exporting Index Files");
    EXPECT_EQ(manager.StatusTexts(),
              (std::vector<std::string>{"Exporting Surnames", "Exporting Index Files"}));
    EXPECT_EQ(manager.Progress(), 40);
    EXPECT_EQ(manager.ProgressPositions(), (std::vector<int>{0, 40}));
    EXPECT_EQ(manager.IndividualCount(), 0u);
    EXPECT_EQ(manager.FamilyCount(), 7u);
    EXPECT_EQ(manager.SortedCount(), 5'000'000'000ULL);
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"status Exporting Surnames", "progress 0", "progress 0",
                                        "progress 40", "status Exporting Index Files", "count 0 0",
                                        "count 1 7", "count 2 5000000000"}));
}

TEST(HeadlessWindowManager, ProgressTurnsFalseOnceQuitIsRequested) {
    HeadlessWindowManager manager;
    EXPECT_TRUE(manager.SetProgress(10));
    manager.RequestQuit();
    // Once quit is requested, SetProgress keeps returning false, yet the position is still stored,
    // so Progress reads 12.
    EXPECT_FALSE(manager.SetProgress(11));
    EXPECT_FALSE(manager.SetProgress(12));
    EXPECT_TRUE(manager.QuitRequested());
    EXPECT_EQ(manager.Progress(), 12);
}

TEST(HeadlessWindowManager, OffersTheSharedTextServicesAndCollationKeys) {
    HeadlessWindowManager manager;
    // A manager built without text services uses the shared instance.
    EXPECT_EQ(&manager.Text(), &SharedTextServices());
    IWindowManager& windowManager = manager;
    int major = 0, minor = 0, build = 1;
    windowManager.GetVersion(major, minor, build);
    EXPECT_EQ(major * 1000 + minor * 10 + build, 3630);

    StringSetterGetter text("smith");
    windowManager.ToUpper(text);
    EXPECT_EQ(text.Text(), "SMITH");

    // The manager also implements ICollationKeys. Its keys compare bytewise in the same order that
    // CompareStrings gives.
    auto* keys = dynamic_cast<ICollationKeys*>(&windowManager);
    ASSERT_NE(keys, nullptr);
    std::string a, b;
    keys->AppendCollationKey("Adams", a);
    keys->AppendCollationKey("Baker", b);
    EXPECT_LT(a, b);
    EXPECT_LT(windowManager.CompareStrings("Adams", "Baker"), 0);
}

TEST(HeadlessWindowManager, DatesTheBannerWithASetTime) {
    TextServices services("C");
    HeadlessWindowManager manager(services);
    // Only the year, the day of the month and the weekday are set; the zeroed month field gives
    // January. The banner leaves a blank before </H2>.
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mday = 1;
    when.tm_wday = 1;
    manager.SetBannerTime(when);
    std::string banner;
    TemplateStringSetter<> sink(banner);
    manager.GetCreatedBanner(sink);
    EXPECT_EQ(banner, "<H2 ALIGN=CENTER>Created Monday, January 01, 2024 </H2><BR>");
}

}  // namespace
}  // namespace tavorin
