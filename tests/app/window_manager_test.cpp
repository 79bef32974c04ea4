/*
 * These tests run WindowManager against a bare QDialog that holds only the controls it looks up by
 * object name: four labels and one progress bar. They check several behaviours: counters shown in
 * full decimal, the status label and progress bar shown only between ShowProgress and
 * HideProgress, and a wait-cursor count that cannot go below zero. They also check that
 * SetProgress handles pending events, and does not after a quit request. Last, they check that
 * text comparison, upper-casing and collation keys are the shared services. The quit request is
 * process-wide state, so the fixture clears it on both construction and destruction.
 */
#include "services/qt/window_manager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/collation_keys.h"
#include "services/string_setter.h"

namespace tavorin {
namespace {

// A window with just the controls the window manager drives.
class WindowManagerTest : public ::testing::Test {
  protected:
    // The quit flag is global, and a test that calls RequestQuit would otherwise make SetProgress
    // return false in every later test.
    WindowManagerTest() {
        ResetQuitRequestForTesting();
        for (const char* id : {"1045", "1002", "1003", "1035"}) {
            auto* label = new QLabel(QStringLiteral("0"), &window);
            label->setObjectName(QString::fromLatin1(id));
        }
        auto* bar = new QProgressBar(&window);
        bar->setObjectName(QStringLiteral("1046"));
        // The dialog is shown first because Qt's isVisible is false for any child of a hidden
        // window, and the visibility checks below depend on it.
        window.show();
        // The manager is created only after the controls exist; AMissingControlIsNamed shows that
        // a dialog without them throws.
        manager = CreateWindowManager(window);
    }
    ~WindowManagerTest() override { ResetQuitRequestForTesting(); }

    // findChild returns null for an unknown name, so these helpers are only called with the ids
    // created above.
    QString Text(const char* id) { return window.findChild<QLabel*>(id)->text(); }
    QProgressBar& Bar() { return *window.findChild<QProgressBar*>("1046"); }

    QDialog window;
    std::unique_ptr<WindowManager> manager;
};

// 4294967296 is one past the 32-bit range and 18446744073709551615 is the largest 64-bit value, so
// neither count may be cut to 32 bits.
TEST_F(WindowManagerTest, CountersShowDecimalNumbersInFull) {
    manager->SetIndividualCount(0);
    manager->SetFamilyCount(4294967296ull);
    manager->SetSortedCount(18446744073709551615ull);
    EXPECT_EQ(Text("1002"), "0");
    EXPECT_EQ(Text("1003"), "4294967296");
    EXPECT_EQ(Text("1035"), "18446744073709551615");
    EXPECT_EQ(manager->GetSortedCount(), 18446744073709551615ull);
}

// GetSortedCount parses the leading digits of the label, so "123abc" gives 123, and text with no
// leading digit gives 0.
TEST_F(WindowManagerTest, SortedCountReadsTheLeadingDigitsOfTheCounter) {
    window.findChild<QLabel*>("1035")->setText("123abc");
    EXPECT_EQ(manager->GetSortedCount(), 123u);
    window.findChild<QLabel*>("1035")->setText("none");
    EXPECT_EQ(manager->GetSortedCount(), 0u);
}

// The bar is set to 70 before ShowProgress, so reading 0 afterwards proves that ShowProgress
// resets the value as well as the 0..100 range.
TEST_F(WindowManagerTest, StatusAndProgressShowOnlyBetweenShowAndHide) {
    manager->HideProgress();
    EXPECT_FALSE(window.findChild<QLabel*>("1045")->isVisible());
    Bar().setValue(70);
    manager->ShowProgress();
    EXPECT_TRUE(window.findChild<QLabel*>("1045")->isVisible());
    EXPECT_TRUE(Bar().isVisible());
    EXPECT_EQ(Bar().minimum(), 0);
    EXPECT_EQ(Bar().maximum(), 100);
    EXPECT_EQ(Bar().value(), 0);
    manager->SetStatusText("Exporting Index Files");
    EXPECT_EQ(Text("1045"), "Exporting Index Files");
    EXPECT_TRUE(manager->SetProgress(42));
    EXPECT_EQ(Bar().value(), 42);
    manager->HideProgress();
    EXPECT_FALSE(Bar().isVisible());
}

// An End with no matching Begin must neither go below zero nor pop a cursor. After two Begins, the
// first End must leave the override cursor in place.
TEST_F(WindowManagerTest, BusyCursorCountNeverGoesBelowZero) {
    manager->EndWaitCursor();
    EXPECT_EQ(manager->WaitCursorCount(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    manager->BeginWaitCursor();
    manager->BeginWaitCursor();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    manager->EndWaitCursor();
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    manager->EndWaitCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A zero-delay timer runs only when events are processed. That it ran inside SetProgress, with no
// override cursor, shows that the busy cursor is lifted while events are handled and then
// restored, since the count is still 1.
TEST_F(WindowManagerTest, ProgressHandlesPendingEventsWithTheNormalCursor) {
    manager->BeginWaitCursor();
    bool ran = false;
    bool busyCursorWhileHandled = true;
    QTimer::singleShot(0, [&] {
        ran = true;
        busyCursorWhileHandled = QApplication::overrideCursor() != nullptr;
    });
    EXPECT_TRUE(manager->SetProgress(10));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(busyCursorWhileHandled);
    EXPECT_EQ(manager->WaitCursorCount(), 1);
    manager->EndWaitCursor();

    // Without a busy cursor, handling events leaves none behind.
    manager->SetSortedCount(5);
    EXPECT_EQ(manager->WaitCursorCount(), 0);
}

TEST_F(WindowManagerTest, AfterAQuitRequestProgressReturnsFalseWithoutHandlingEvents) {
    RequestQuit();
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    EXPECT_FALSE(manager->SetProgress(10));
    manager->SetIndividualCount(3);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Text("1002"), "3");
    EXPECT_TRUE(QuitRequested());
    // This lets the pending timer fire now, while ran is still in scope; it captures ran by
    // reference and would otherwise run in a later test.
    QApplication::processEvents();
}

TEST_F(WindowManagerTest, TextServicesAndCollationKeysAreTheSharedOnes) {
    int major = 0;
    int minor = 0;
    // build starts at -1 so that reading 0 afterwards proves GetVersion wrote it.
    int build = -1;
    manager->GetVersion(major, minor, build);
    EXPECT_EQ((std::vector<int>{major, minor, build}), (std::vector<int>{3, 63, 0}));
    EXPECT_EQ(manager->CompareStrings("Smith", "Smith"), 0);
    EXPECT_LT(manager->CompareStrings("Adams", "Brown"), 0);
    StringSetterGetter upper("émile");
    manager->ToUpper(upper);
    EXPECT_EQ(upper.Text(), "ÉMILE");

    IWindowManager& asInterface = *manager;
    // The collation keys come from the same object, reached by dynamic_cast through the
    // IWindowManager interface.
    auto* keys = dynamic_cast<ICollationKeys*>(&asInterface);
    ASSERT_NE(keys, nullptr);
    std::string adams;
    std::string brown;
    keys->AppendCollationKey("Adams", adams);
    keys->AppendCollationKey("Brown", brown);
    // The keys compare as plain byte strings, and "Adams" must come before "Brown", as it does in
    // CompareStrings.
    EXPECT_LT(adams, brown);
}

TEST_F(WindowManagerTest, AMissingControlIsNamed) {
    QDialog bare;
    try {
        // Constructing WindowManager directly on an empty dialog must throw std::invalid_argument,
        // so FAIL is reached only if nothing was thrown.
        WindowManager manager(bare);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The main window has no control 1045");
    }
}

}  // namespace
}  // namespace tavorin
