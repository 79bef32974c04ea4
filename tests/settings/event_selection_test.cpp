/*
 * Checks the table of event flags and the program-wide switches behind it. The 42 keys stay in the
 * order of their enum values and are unique, and 30 of them belong to individual pages. Each flag
 * can be read and set by index, through its table accessor or through its own named function, and
 * all three ways reach the same value.
 */
#include "settings/event_selection.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace tavorin {
namespace {

// Restores the program-wide flags after each test.
class EventSelectionTest : public ::testing::Test {
  protected:
    void TearDown() override { SetEventSelection(saved_); }

  private:
    // saved_ is initialized when the fixture is built, before the test body runs, so TearDown
    // restores whatever values that test started with.
    EventSelectionValues saved_ = GetEventSelection();
};

TEST_F(EventSelectionTest, KeysAreInIndexOrder) {
    ASSERT_EQ(kEventFlags.size(), 42u);
    EXPECT_EQ(kEventFlags[0].key, "Name");
    EXPECT_EQ(kEventFlags[4].key, "Birt");
    EXPECT_EQ(kEventFlags[29].key, "Cens");
    EXPECT_EQ(kEventFlags[30].key, "Marr");
    EXPECT_EQ(kEventFlags[32].key, "MarrCens");
    EXPECT_EQ(kEventFlags[40].key, "EvenFam");
    EXPECT_EQ(kEventFlags[41].key, "Slgs");
    EXPECT_EQ(static_cast<int>(EventFlag::Slgs), 41);
    EXPECT_EQ(static_cast<int>(EventFlag::MarrCens), 32);

    std::set<std::string_view> keys;
    int individual = 0;
    for (const EventFlagInfo& info : kEventFlags) {
        keys.insert(info.key);
        individual += info.page == EventPage::Individual ? 1 : 0;
    }
    EXPECT_EQ(keys.size(), 42u);
    EXPECT_EQ(individual, 30);
}

TEST_F(EventSelectionTest, IndexAccessAndPerFlagAccessAgree) {
    for (int index = 0; index < kEventFlagCount; ++index) {
        // Clears by index and reads through the accessor, then sets through the accessor and reads
        // by index, so both paths are tested for every flag.
        SetEventEnabled(index, false);
        EXPECT_FALSE(kEventFlagAccessors[index].get()) << kEventFlags[index].key;
        kEventFlagAccessors[index].set(true);
        EXPECT_TRUE(IsEventEnabled(index)) << kEventFlags[index].key;
    }
    SetBirtEnabled(false);
    EXPECT_FALSE(IsEventEnabled(4));
    EXPECT_FALSE(IsEventEnabled(EventFlag::Birt));
    // The loop left every flag true and only Birt was cleared since, so Deat is still on.
    EXPECT_TRUE(IsDeatEnabled());
}

// Cens and MarrCens, and Even and EvenFam, have similar keys but separate flags.
TEST_F(EventSelectionTest, LookAlikeKindsAreIndependent) {
    SetCensEnabled(false);
    EXPECT_TRUE(IsMarrCensEnabled());
    SetEvenFamEnabled(false);
    EXPECT_TRUE(IsEvenEnabled());
    EXPECT_FALSE(IsCensEnabled());
    EXPECT_FALSE(IsEvenFamEnabled());
}

TEST_F(EventSelectionTest, RejectsIndexOutsideTable) {
    EXPECT_THROW(IsEventEnabled(-1), std::out_of_range);
    // 42 is one past the last index, 41 (Slgs).
    EXPECT_THROW(IsEventEnabled(42), std::out_of_range);
    EXPECT_THROW(SetEventEnabled(42, false), std::out_of_range);
}

TEST_F(EventSelectionTest, FindsFlagByKeyWithoutRegardToCase) {
    EXPECT_EQ(FindEventFlag("marrcens"), 32);
    EXPECT_EQ(FindEventFlag("NAME"), 0);
    // A key must match as a whole, so a longer word like Marriage is not found and gives -1.
    EXPECT_EQ(FindEventFlag("Marriage"), -1);
}

}  // namespace
}  // namespace tavorin
