/*
 * Drives the main window through its buttons, menu, options sheet and command line, and checks
 * counters, button states, stored settings and messages. MainWindowTest builds each window over
 * scripted dialogs, a FakeTree that logs into `log`, and a settings store in a temporary folder.
 * Controls are found by object name, and the tree's duringImport and duringExport hooks inspect
 * the window while work runs. MainWindowImportTest runs the real FamilyTree and WriteSite on small
 * GEDCOM files it writes itself. The last test checks the tooltip control without a window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/about_dlg.h"
#include "app/chart_property_pages.h"
#include "app/export_property_page.h"
#include "app/my_tool_tip_ctrl.h"
#include "app/options_property_sheet.h"
#include "app/tavorin_app.h"
#include "app/tavorin_dlg.h"
#include "app_test_support.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "services/qt/window_manager.h"
#include "services/stream_failure.h"

namespace tavorin {
namespace {

// The completion message after an export that reported the fake tree's changes.
constexpr const char* kExportComplete =
    "HTML generation complete\nPages: 12 written, 30 unchanged, 2 removed";

// The state of the five command buttons, in the order Import, Purge, Options, Export, Exit.
struct ButtonStates {
    // The fields follow the order Buttons() reads the controls in.
    bool import, purge, options, exportButton, exit;
    bool operator==(const ButtonStates&) const = default;
};

// Lets gtest print both states when a comparison fails.
std::ostream& operator<<(std::ostream& out, const ButtonStates& s) {
    return out << "Import " << s.import << ", Purge " << s.purge << ", Options " << s.options
               << ", Export " << s.exportButton << ", Exit " << s.exit;
}

// With no tree, or with no individuals in it, Purge and Export are off.
constexpr ButtonStates kNoTree{true, false, true, false, true};
constexpr ButtonStates kTreeWithPeople{true, true, true, true, true};
// While an import runs, only Exit stays enabled.
constexpr ButtonStates kImportRunning{false, false, false, false, true};
// While an export runs, even Exit is disabled.
constexpr ButtonStates kExportRunning{false, false, false, false, false};

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() {
        // The quit request is reset here and again in the destructor, so a close left over from
        // one test cannot reach the next window.
        ResetQuitRequestForTesting();
        // The factory gives every new tree the same log, so treesMade and treesDestroyed count
        // across purges and failed imports.
        window = std::make_unique<CTavorinDlg>(settings.Store(), dialogs,
                                               [this] { return std::make_unique<FakeTree>(log); });
        // The window is shown so that visibility, focus and default-button checks mean something
        // on the offscreen platform.
        window->show();
    }
    ~MainWindowTest() override { ResetQuitRequestForTesting(); }

    template <typename Widget = QWidget>
    Widget* Control(const char* id) const {
        // The object names are numeric ids, such as "1005" for Import.
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(id));
        // A missing control fails the test with its id, but null is still returned to the caller.
        EXPECT_NE(widget, nullptr) << "no control " << id;
        return widget;
    }
    QString Text(const char* id) const { return Control<QLabel>(id)->text(); }
    // The Import, Purge, Options, Export and Exit buttons are read in that order: 1005, 1006,
    // 1030, 1009 and 1.
    ButtonStates Buttons() const {
        return {Control("1005")->isEnabled(), Control("1006")->isEnabled(),
                Control("1030")->isEnabled(), Control("1009")->isEnabled(),
                Control("1")->isEnabled()};
    }
    void Click(const char* id) { QTest::mouseClick(Control(id), Qt::LeftButton); }
    // Closes the window, after calling `before`, once `imports` files were imported and the
    // work has ended.
    void CloseWhenIdleAfter(
        std::size_t imports, std::function<void()> before = [] {}) {
        // The timer is a child of the window, so it is deleted along with it.
        auto* timer = new QTimer(window.get());
        QObject::connect(timer, &QTimer::timeout, window.get(), [=, this] {
            // Polls at every turn of the event loop until the work has ended and enough imports
            // are logged, so `before` sees the final counters.
            if (!window->IsBusy() && log.importedPaths.size() >= imports) {
                timer->stop();
                before();
                // Accepting closes the window, which RunMainWindow in the tests needs in order to
                // return.
                window->accept();
            }
        });
        // An interval of 0 makes the timer fire whenever the event loop has no other events.
        timer->start(0);
    }
    // Imports `paths` in one go through the Import button.
    void ImportFiles(const QStringList& paths) {
        // The answer is queued before the click, because the dialog is answered at once inside the
        // click and the import finishes before Click returns.
        dialogs.fileAnswers.push_back(paths);
        Click("1005");
    }

    TestSettings settings;
    ScriptedDialogs dialogs;
    FakeTreeLog log;
    std::unique_ptr<CTavorinDlg> window;
};

// Before any import, all three counters read 0 and the status label and progress bar are hidden.
TEST_F(MainWindowTest, StartsWithZeroCountersAndOnlyImportOptionsAndExitEnabled) {
    EXPECT_EQ(window->windowTitle(), "Tavorin");
    EXPECT_EQ(Buttons(), kNoTree);
    EXPECT_EQ(Text("1002"), "0");
    EXPECT_EQ(Text("1003"), "0");
    EXPECT_EQ(Text("1035"), "0");
    EXPECT_FALSE(Control("1045")->isVisible());
    EXPECT_FALSE(Control("1046")->isVisible());
    EXPECT_EQ(Control<QPushButton>("1005")->text(), "&Import");
    EXPECT_EQ(Control<QPushButton>("1")->text(), "E&xit");
    // The default folder is shown, but not stored until the options are confirmed.
    EXPECT_EQ(Text("1051"), settings.Folder() + "/home/Documents/Tavorin/html");
    // The label shows the default folder, but the store has no OUTPUT/Folder yet.
    EXPECT_EQ(settings.Read("OUTPUT", "Folder"), "<absent>");
}

TEST_F(MainWindowTest, ButtonStatesFollowTheTreeThroughImportAndPurge) {
    log.files["/data/a.ged"] = {3, 1, {}};
    std::vector<ButtonStates> duringImport;
    // The hook takes one snapshot of the buttons during each import.
    log.duringImport = [&] { duringImport.push_back(Buttons()); };
    ImportFiles({"/data/a.ged"});

    // There was one import, so there is exactly one snapshot, and it shows the running state.
    EXPECT_EQ(duringImport, std::vector<ButtonStates>{kImportRunning});
    EXPECT_EQ(Buttons(), kTreeWithPeople);
    EXPECT_EQ(Text("1002"), "3");
    EXPECT_EQ(Text("1003"), "1");
    EXPECT_EQ(Text("1035"), "3");
    EXPECT_TRUE(dialogs.messages.empty());

    Click("1006");
    // Purge destroys the tree (treesDestroyed becomes 1) and resets all three counters.
    EXPECT_EQ(Buttons(), kNoTree);
    EXPECT_EQ(Text("1002"), "0");
    EXPECT_EQ(Text("1003"), "0");
    EXPECT_EQ(Text("1035"), "0");
    EXPECT_EQ(log.treesDestroyed, 1);
}

TEST_F(MainWindowTest, TreeWithoutIndividualsLeavesExportAndPurgeDisabled) {
    // Families without individuals still make a tree, but the buttons stay as if there were none.
    log.files["/data/families-only.ged"] = {0, 2, {}};
    ImportFiles({"/data/families-only.ged"});
    EXPECT_TRUE(window->HasTree());
    EXPECT_EQ(Buttons(), kNoTree);
    EXPECT_EQ(Text("1003"), "2");
}

TEST_F(MainWindowTest, FailedImportShowsOneBoxSkipsTheRestAndDiscardsTheWholeTree) {
    log.files["/data/one.ged"] = {2, 0, {}};
    // A first, successful import puts people in the tree, so the later failure has to discard them
    // too.
    ImportFiles({"/data/one.ged"});
    log.files["/data/two.ged"] = {1, 0, {}};
    log.files["/data/three.ged"] = {5, 0, "Invalid GEDCOM header"};
    log.files["/data/four.ged"] = {1, 0, {}};
    std::vector<ButtonStates> behindTheBox;
    dialogs.onMessage = [&](const ScriptedDialogs::Message&) { behindTheBox.push_back(Buttons()); };
    // three.ged fails, so four.ged must never be imported.
    ImportFiles({"/data/two.ged", "/data/three.ged", "/data/four.ged"});

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Import failed");
    EXPECT_EQ(dialogs.messages[0].text, "Invalid GEDCOM header");
    // The box appears while the work is still in hand: nothing can be started from behind it.
    EXPECT_EQ(behindTheBox, std::vector<ButtonStates>{kImportRunning});
    // The import stops at the failing file; one.ged comes from the earlier import.
    EXPECT_EQ(log.importedPaths,
              (std::vector<std::string>{"/data/one.ged", "/data/two.ged", "/data/three.ged"}));
    EXPECT_FALSE(window->HasTree());
    // The single tree, together with one.ged's people, is destroyed.
    EXPECT_EQ(log.treesDestroyed, 1);
    EXPECT_EQ(Buttons(), kNoTree);
    EXPECT_EQ(Text("1002"), "0");
    EXPECT_EQ(Text("1003"), "0");
    EXPECT_EQ(Text("1035"), "0");
    // After the failure, no wait cursor and no override cursor are left behind.
    EXPECT_EQ(window->GetWindowManager().WaitCursorCount(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The next import starts a fresh tree.
    ImportFiles({"/data/four.ged"});
    // The next import has to make a second tree, because the first one was discarded.
    EXPECT_EQ(log.treesMade, 2);
    EXPECT_EQ(Text("1002"), "1");
}

TEST_F(MainWindowTest, LaterImportsAddToTheTreeAndTheSortedCountContinues) {
    log.files["/data/a.ged"] = {3, 1, {}};
    log.files["/data/b.ged"] = {4, 2, {}};
    ImportFiles({"/data/a.ged"});
    ImportFiles({"/data/b.ged"});
    EXPECT_EQ(log.treesMade, 1);
    // The second import starts the sorted count at the first file's 3 individuals, giving 3 + 4 =
    // 7.
    EXPECT_EQ(log.sortedStarts, (std::vector<std::uint64_t>{0, 3}));
    EXPECT_EQ(Text("1002"), "7");
    EXPECT_EQ(Text("1003"), "3");
    EXPECT_EQ(Text("1035"), "7");
}

TEST_F(MainWindowTest, CancelledImportRefreshesFromTheTreeAndStoresNoFolder) {
    log.files["/data/a.ged"] = {3, 1, {}};
    ImportFiles({"/data/a.ged"});
    settings.Write("IMPORT", "ImportDir", "/elsewhere");
    // The counter label is overwritten to show that a cancelled import refreshes it from the tree.
    Control<QLabel>("1002")->setText("99");

    Click("1005");  // no answer scripted: the user cancels
    EXPECT_EQ(Text("1002"), "3");
    EXPECT_EQ(Buttons(), kTreeWithPeople);
    EXPECT_EQ(log.importedPaths.size(), 1u);
    // The ImportDir written just before is unchanged, because a cancelled dialog stores nothing.
    EXPECT_EQ(settings.Read("IMPORT", "ImportDir"), "/elsewhere");
}

TEST_F(MainWindowTest, EnterRightAfterStartUpImports) {
    auto* import = Control<QPushButton>("1005");
    // The Import button has focus and is the default, so Return presses it.
    EXPECT_EQ(window->focusWidget(), import);
    EXPECT_TRUE(import->isDefault());
    EXPECT_FALSE(Control<QPushButton>("1")->isDefault());

    dialogs.fileAnswers.push_back({"/data/a.ged"});
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialogs.initialFolders.size(), 1u);
    EXPECT_EQ(log.importedPaths, std::vector<std::string>{"/data/a.ged"});
    EXPECT_TRUE(window->isVisible());
    // Return imports without closing the window; the dialog's result stays Rejected.
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

// The dialog always starts in a folder with an empty file-name field: a file given as its
// starting point would be filled in, and Enter would import that file a second time.
TEST_F(MainWindowTest, ImportDialogStartsInTheHomeFolderThenInTheFolderOfTheLastImport) {
    const QString data = settings.Folder() + "/data";
    // The folders must exist, since the expected starting folders include these paths.
    ASSERT_TRUE(QDir().mkpath(data + "/several"));
    ASSERT_TRUE(QDir().mkpath(settings.Folder() + "/home"));
    const QString single = data + "/single.ged";
    // Opening for writing creates single.ged as an empty file that exists.
    QFile(single).open(QIODevice::WriteOnly);

    // This click has nothing stored and no answer scripted, so the dialog opens in the home folder
    // and is cancelled.
    Click("1005");  // nothing stored yet
    // Still nothing stored, so the dialog opens at home; afterwards ImportDir holds the folder of
    // the two files.
    ImportFiles({data + "/several/a.ged", data + "/several/b.ged"});
    // Opens in data/several; afterwards ImportDir holds the full path of single.ged.
    ImportFiles({single});
    // Opens in the folder of the stored file, data.
    Click("1005");
    // A file that is gone by now still gives its folder.
    settings.Write("IMPORT", "ImportDir", (data + "/gone/old.ged").toStdString());
    Click("1005");
    // The default of older versions, "\\", stored explicitly.
    settings.Write("IMPORT", "ImportDir", "\\");
    // A stored "\\" leads back to the home folder.
    Click("1005");

    EXPECT_EQ(dialogs.initialFolders,
              (std::vector<QString>{settings.Folder() + "/home", settings.Folder() + "/home",
                                    data + "/several", data, data + "/gone",
                                    settings.Folder() + "/home"}));
}

TEST_F(MainWindowTest, ImportDirHoldsTheFolderOfSeveralFilesAndThePathOfOne) {
    ImportFiles({"/data/gedcoms/a.ged", "/data/gedcoms/b.ged"});
    // Two files store their common folder; a single file stores its full path.
    EXPECT_EQ(settings.Read("IMPORT", "ImportDir"), "/data/gedcoms");
    ImportFiles({"/data/single/c.ged"});
    EXPECT_EQ(settings.Read("IMPORT", "ImportDir"), "/data/single/c.ged");
}

// Files named on the command line go the way of files chosen in the Import dialog.
TEST_F(MainWindowTest, FilesOfTheCommandLineAreImportedInOrderOnceTheWindowIsShown) {
    // The window is hidden so that the hooks can show RunMainWindow displaying it before the
    // imports start.
    window->hide();
    log.files["/data/a.ged"] = {2, 1, {}};
    log.files["/data/b.ged"] = {3, 0, {}};
    std::vector<bool> shownDuringImport;
    log.duringImport = [&] { shownDuringImport.push_back(window->isVisible()); };
    std::vector<QString> counters;
    // The counters are captured just before the window is closed, once both files are in.
    CloseWhenIdleAfter(2, [&] { counters = {Text("1002"), Text("1003"), Text("1035")}; });
    RunMainWindow(*window, {"/data/a.ged", "/data/b.ged"});

    EXPECT_EQ(shownDuringImport, (std::vector<bool>{true, true}));
    EXPECT_EQ(log.importedPaths, (std::vector<std::string>{"/data/a.ged", "/data/b.ged"}));
    EXPECT_EQ(counters, (std::vector<QString>{"5", "1", "5"}));
    // Files from the command line open no file dialog.
    EXPECT_TRUE(dialogs.initialFolders.empty());
    // The two command-line files share /data, so that folder is stored.
    EXPECT_EQ(settings.Read("IMPORT", "ImportDir"), "/data");
}

TEST_F(MainWindowTest, AFailedFileOfTheCommandLineIsShownAndDiscardsTheTree) {
    log.files["/data/bad.ged"] = {1, 0, "Failed to open file for reading: /data/bad.ged"};
    // Only two imports are awaited, because c.ged after the failing file is never imported.
    CloseWhenIdleAfter(2);
    RunMainWindow(*window, {"/data/a.ged", "/data/bad.ged", "/data/c.ged"});

    EXPECT_EQ(log.importedPaths, (std::vector<std::string>{"/data/a.ged", "/data/bad.ged"}));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Import failed");
    EXPECT_EQ(dialogs.messages[0].text, "Failed to open file for reading: /data/bad.ged");
    EXPECT_FALSE(window->HasTree());
    EXPECT_EQ(Buttons(), kNoTree);
}

TEST_F(MainWindowTest, ExportShowsProgressDisablesExitAndReportsCompletion) {
    log.files["/data/a.ged"] = {3, 1, {}};
    ImportFiles({"/data/a.ged"});
    // A snapshot of the window taken from inside the export.
    struct Seen {
        ButtonStates buttons;
        bool statusVisible, progressVisible;
        QString status;
        int progress, waitCursors;
    };
    std::vector<Seen> seen;
    log.duringExport = [&] {
        seen.push_back({Buttons(), Control("1045")->isVisible(), Control("1046")->isVisible(),
                        Text("1045"), Control<QProgressBar>("1046")->value(),
                        window->GetWindowManager().WaitCursorCount()});
    };
    std::vector<bool> progressVisibleBehindBox;
    // This records whether the progress bar is still visible while the completion box is open.
    dialogs.onMessage = [&](const ScriptedDialogs::Message&) {
        progressVisibleBehindBox.push_back(Control("1046")->isVisible());
    };
    Click("1009");

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].buttons, kExportRunning);
    EXPECT_TRUE(seen[0].statusVisible);
    EXPECT_TRUE(seen[0].progressVisible);
    EXPECT_EQ(seen[0].status, "Exporting Surnames");
    EXPECT_EQ(seen[0].progress, 50);
    // Exactly one wait cursor is active during the export.
    EXPECT_EQ(seen[0].waitCursors, 1);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Tavorin");
    EXPECT_EQ(dialogs.messages[0].text, kExportComplete);
    EXPECT_EQ(progressVisibleBehindBox, std::vector<bool>{true});
    // OpenInBrowser is off by default, so a message is shown and no page is opened.
    EXPECT_TRUE(dialogs.browserPages.empty());
    EXPECT_EQ(Buttons(), kTreeWithPeople);
    EXPECT_FALSE(Control("1045")->isVisible());
    EXPECT_FALSE(Control("1046")->isVisible());
    EXPECT_EQ(window->GetWindowManager().WaitCursorCount(), 0);
}

TEST_F(MainWindowTest, ExportPassesTheWindowsOptionValues) {
    ImportFiles({"/data/a.ged"});
    // Values set on the window reach the tree unchanged; the folder is still the default from the
    // test environment.
    window->Settings().Export.NumAncestorGenerations = 7;
    window->Settings().Export.HomePage = "http://example.org/";
    Click("1009");
    ASSERT_EQ(log.exports.size(), 1u);
    EXPECT_EQ(log.exports[0].NumAncestorGenerations, 7);
    EXPECT_EQ(log.exports[0].HomePage, "http://example.org/");
    EXPECT_EQ(log.exports[0].Folder,
              (settings.Folder() + "/home/Documents/Tavorin/html").toStdString());
}

TEST_F(MainWindowTest, OpenInBrowserOpensTheSurnamePageInsteadOfTheMessage) {
    ImportFiles({"/data/a.ged"});
    // Clicking the check box stores OpenInBrowser at once.
    Click("1050");
    EXPECT_TRUE(Control<QCheckBox>("1050")->isChecked());
    EXPECT_EQ(settings.Read("ACTIONS", "OpenInBrowser"), "1");
    window->Settings().Export.Folder = "/srv/my site/";
    Click("1009");
    // The page name is appended to the folder as given, with its trailing slash and its space.
    EXPECT_EQ(dialogs.browserPages, std::vector<QString>{"/srv/my site/surnames.htm"});
    EXPECT_TRUE(dialogs.messages.empty());

    // When the browser cannot start, one message names the page instead.
    dialogs.browserStarts = false;
    Click("1009");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Could not open /srv/my site/surnames.htm in the browser.");

    Click("1050");
    EXPECT_FALSE(Control<QCheckBox>("1050")->isChecked());
    EXPECT_EQ(settings.Read("ACTIONS", "OpenInBrowser"), "0");
}

TEST_F(MainWindowTest, ExportWarningsAreShownBeforeTheCompletionMessage) {
    ImportFiles({"/data/a.ged"});
    log.exportWarnings = {"The text index file /site/index.txt could not be written.",
                          "Second warning."};
    Click("1009");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].caption, "Tavorin");
    // All warnings are joined with newlines into one box, shown before the completion message.
    EXPECT_EQ(dialogs.messages[0].text,
              "The text index file /site/index.txt could not be written.\nSecond warning.");
    EXPECT_EQ(dialogs.messages[1].text, kExportComplete);
}

TEST_F(MainWindowTest, FailedExportIsReportedAndTheWindowRecovers) {
    ImportFiles({"/data/a.ged"});
    struct Case {
        std::function<void()> failure;
        const char* message;
    };
    // Each case throws a different kind of exception and expects its own message text.
    const Case cases[] = {
        {[] { throw StreamFailure("Can not open file for writing: /ro/surnames.htm"); },
         "Can not open file for writing: /ro/surnames.htm: iostream stream error"},
        {[] { throw std::bad_alloc(); }, "Out of memory."},
        {[] { throw 42; }, "Unknown Exception"},
    };
    // The same window runs every case, so it has to recover after each failure.
    for (const Case& failing : cases) {
        dialogs.messages.clear();
        log.exportThrows = failing.failure;
        Click("1009");
        ASSERT_EQ(dialogs.messages.size(), 1u) << failing.message;
        EXPECT_EQ(dialogs.messages[0].caption, "Export failed");
        EXPECT_EQ(dialogs.messages[0].text, failing.message);
        EXPECT_EQ(Buttons(), kTreeWithPeople);
        EXPECT_FALSE(Control("1046")->isVisible());
        EXPECT_EQ(window->GetWindowManager().WaitCursorCount(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(MainWindowTest, CommandsClickedDuringWorkDoNotRun) {
    log.files["/data/a.ged"] = {3, 1, {}};
    ImportFiles({"/data/a.ged"});
    // Clicks that arrive while an export runs are dispatched by the progress reports.
    log.duringExport = [&] {
        for (const char* id : {"1005", "1006", "1030", "1009"}) {
            QTest::mouseClick(Control(id), Qt::LeftButton);
        }
        // Calling the commands directly while busy has no effect either.
        window->Import();
        window->Purge();
        window->Export();
    };
    Click("1009");
    EXPECT_EQ(log.exports.size(), 1u);
    EXPECT_TRUE(window->HasTree());
    // The single dialog opening is the earlier import's; none of the clicks during the export
    // opened a dialog.
    EXPECT_EQ(dialogs.initialFolders.size(), 1u);
    EXPECT_EQ(Buttons(), kTreeWithPeople);
}

TEST_F(MainWindowTest, ClosingDuringWorkStopsItAndClosesAfterwards) {
    ImportFiles({"/data/a.ged"});
    bool stillOpenDuringExport = false;
    bool progressGoesOn = true;
    log.duringExport = [&] {
        // Closing during the export does not close the window at once, and the next SetProgress
        // returns false so that the work stops.
        window->close();
        stillOpenDuringExport = window->isVisible();
        progressGoesOn = window->GetWindowManager().SetProgress(60);
    };
    Click("1009");
    EXPECT_TRUE(stillOpenDuringExport);
    EXPECT_FALSE(progressGoesOn);
    // The quit request stays set after the export; the fixture's destructor clears it.
    EXPECT_TRUE(QuitRequested());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowTest, ToolTipsSwitchOffAndOnFromTheMenuAndAreStoredAtOnce) {
    auto* import = Control("1005");
    EXPECT_EQ(import->toolTip(), "Select one or more Gedcom files and import the data from them.");
    EXPECT_EQ(Control("1")->toolTip(), "Exit Tavorin.");
    EXPECT_EQ(Control("1050")->toolTip(),
              "When selected the exported pages will open in your default browser once generated");
    EXPECT_TRUE(window->ToolTipsAction().isChecked());

    // Triggering the action switches the tips off and stores "0" at once.
    window->ToolTipsAction().trigger();
    EXPECT_EQ(import->toolTip(), "");
    EXPECT_EQ(Control("1006")->toolTip(), "");
    EXPECT_FALSE(window->ToolTipsAction().isChecked());
    EXPECT_EQ(settings.Read("TOOLTIPS", "ToolTipEnable"), "0");
    // The options pages take the switch as it is now.
    std::unique_ptr<OptionsPropertySheet> sheet = window->MakeOptionsSheet();
    sheet->show();
    EXPECT_EQ(sheet->Ancestors().findChild<QWidget*>("1026")->toolTip(), "");
    sheet->reject();

    window->ToolTipsAction().trigger();
    EXPECT_EQ(import->toolTip(), "Select one or more Gedcom files and import the data from them.");
    EXPECT_TRUE(window->ToolTipsAction().isChecked());
    EXPECT_EQ(settings.Read("TOOLTIPS", "ToolTipEnable"), "1");
}

TEST_F(MainWindowTest, ToolTipsStayOffWhenStoredOff) {
    settings.Write("TOOLTIPS", "ToolTipEnable", "0");
    // A second window over the same store reads the stored "0"; its factory returns no tree,
    // because nothing is imported.
    CTavorinDlg second(settings.Store(), dialogs, [] { return std::unique_ptr<IFamilyTree>(); });
    EXPECT_EQ(second.findChild<QWidget*>("1005")->toolTip(), "");
    EXPECT_FALSE(second.ToolTipsAction().isChecked());
}

TEST_F(MainWindowTest, MenuButtonAndContextMenuOfferToolTipsAndAbout) {
    auto* button = Control<QToolButton>("menuButton");
    // The menu button opens the window's own menu.
    ASSERT_EQ(button->menu(), &window->WindowMenu());
    QStringList items;
    for (QAction* action : window->WindowMenu().actions()) {
        if (!action->isSeparator()) {
            items << action->text();
        }
    }
    EXPECT_EQ(items, (QStringList{"&ToolTips", "&About Tavorin..."}));
}

TEST_F(MainWindowTest, AboutBoxShowsTheVersionCopyrightAndLicence) {
    QString version;
    QString copyright;
    QString licence;
    QString title;
    // The single shot fires once the modal About box is running, because triggering the action
    // blocks until that box closes.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        title = about->windowTitle();
        version = about->findChild<QLabel*>("1016")->text();
        copyright = about->findChild<QLabel*>("1053")->text();
        licence = about->findChild<QLabel*>("licence")->text();
        QTest::mouseClick(about->findChild<QPushButton*>("1"), Qt::LeftButton);
    });
    // About is the last action of the menu.
    window->WindowMenu().actions().last()->trigger();
    EXPECT_EQ(title, "About Tavorin");
    EXPECT_EQ(version, "Tavorin Version 3.63");
    EXPECT_EQ(copyright, QString::fromUtf8(kCopyrightNotice));
    EXPECT_EQ(licence, QString::fromUtf8(kLicenceNotice));
    EXPECT_TRUE(licence.contains("GPL-3.0-or-later"));
}

TEST_F(MainWindowTest, OptionsConfirmedWithOkAreAppliedAndShownInTheWindow) {
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<OptionsPropertySheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        // The tab is switched to index 6 before the Export page's folder is edited.
        sheet->Tabs().setCurrentIndex(6);
        auto* folder = sheet->Export().findChild<QLineEdit*>("1001");
        folder->clear();
        QTest::keyClicks(folder, "/tmp/site");
        sheet->accept();
    });
    Click("1030");
    EXPECT_EQ(Text("1051"), "/tmp/site");
    EXPECT_EQ(window->Settings().Export.Folder, "/tmp/site");
    // Confirming with OK stores the folder at once and updates the label.
    EXPECT_EQ(settings.Read("OUTPUT", "Folder"), "/tmp/site");
}

TEST_F(MainWindowTest, OptionsCancelledChangeNothing) {
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<OptionsPropertySheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        auto* generations = sheet->Ancestors().findChild<QLineEdit*>("1026");
        generations->clear();
        QTest::keyClicks(generations, "9");
        sheet->reject();
    });
    Click("1030");
    // The number stays at the value it had, 4, and nothing is stored.
    EXPECT_EQ(window->Settings().Export.NumAncestorGenerations, 4);
    EXPECT_EQ(settings.Read("OUTPUT", "NumAncestorGenerations"), "<absent>");
}

}  // namespace
}  // namespace tavorin

namespace tavorin {
namespace {

// The window over the real family tree and export, on small GEDCOM files of the test's own.
class MainWindowImportTest : public ::testing::Test {
  protected:
    // The window is built in the initializer list; settings and dialogs are declared before it, so
    // they exist by then.
    MainWindowImportTest()
        : window(settings.Store(), dialogs,
                 [] { return std::make_unique<FamilyTree>(WriteSite); }) {
        ResetQuitRequestForTesting();
        window.show();
    }

    QString WriteGedcom(const char* name, const std::string& records) {
        const QString path = settings.Folder() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file gets a UTF-8 header and a trailer around the records given.
        file.write(QByteArray::fromStdString("0 HEAD\n1 CHAR UTF-8\n" + records + "0 TRLR\n"));
        return path;
    }
    QString Text(const char* id) const {
        return window.findChild<QLabel*>(QString::fromLatin1(id))->text();
    }
    void Import(const QStringList& paths) {
        dialogs.fileAnswers.push_back(paths);
        window.findChild<QPushButton*>("1005")->click();
    }

    TestSettings settings;
    ScriptedDialogs dialogs;
    CTavorinDlg window;
};

TEST_F(MainWindowImportTest, SortedCountContinuesAcrossImportsOfTheRealTree) {
    const QString first = WriteGedcom("first.ged",
                                      "0 @I1@ INDI\n1 NAME Anna /Berg/\n"
                                      "0 @I2@ INDI\n1 NAME Carl /Berg/\n"
                                      "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n");
    const QString second = WriteGedcom("second.ged",
                                       "0 @I1@ INDI\n1 NAME Dora /Adler/\n"
                                       "0 @I2@ INDI\n1 NAME Emil /Adler/\n"
                                       "0 @I3@ INDI\n1 NAME Finn /Cole/\n");
    // The first file adds two people and one family.
    Import({first});
    EXPECT_EQ(Text("1002"), "2");
    EXPECT_EQ(Text("1003"), "1");
    EXPECT_EQ(Text("1035"), "2");
    // The second file reuses the ids @I1@ and @I2@, yet its three people are added: 2 + 3 = 5
    // individuals, still one family.
    Import({second});
    EXPECT_EQ(Text("1002"), "5");
    EXPECT_EQ(Text("1003"), "1");
    EXPECT_EQ(Text("1035"), "5");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowImportTest, AFileThatCannotBeReadEndsTheImportWithItsMessageAndReason) {
    const QString good = WriteGedcom("good.ged", "0 @I1@ INDI\n1 NAME Anna /Berg/\n");
    const QString missing = settings.Folder() + "/missing.ged";
    const QString never = WriteGedcom("never.ged", "0 @I1@ INDI\n1 NAME Carl /Berg/\n");
    Import({good, missing, never});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Import failed");
    // The message names the missing file and ends with the system's reason.
    EXPECT_EQ(dialogs.messages[0].text, "Failed to open file for reading: " + missing +
                                            ": iostream stream error (No such file or directory)");
    EXPECT_FALSE(window.HasTree());
    EXPECT_EQ(Text("1002"), "0");
    EXPECT_EQ(Text("1035"), "0");
}

TEST_F(MainWindowImportTest, ExportWritesTheSiteIntoTheChosenFolder) {
    Import({WriteGedcom("one.ged", "0 @I1@ INDI\n1 NAME Anna /Berg/\n")});
    const QString site = settings.Folder() + "/site";
    window.Settings().Export.Folder = site.toStdString();
    window.findChild<QPushButton*>("1009")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "HTML generation complete\nPages: 3 written, 0 unchanged, 0 removed");
    EXPECT_TRUE(QFile::exists(site + "/surnames.htm"));
    // Again into the same folder: the message counts the pages left as they were (the index
    // rows' bold toggle runs on from one export to the next, so the index page may change).
    window.findChild<QPushButton*>("1009")->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    const std::string again = dialogs.messages[1].text.toStdString();
    // Either outcome is accepted, as the comment above explains.
    EXPECT_TRUE(again == "HTML generation complete\nPages: 0 written, 3 unchanged, 0 removed" ||
                again == "HTML generation complete\nPages: 1 written, 2 unchanged, 0 removed")
        << again;
}

TEST_F(MainWindowImportTest, AnExportFolderThatCannotBeWrittenIsReportedWithTheReason) {
    Import({WriteGedcom("one.ged", "0 @I1@ INDI\n1 NAME Anna /Berg/\n")});
    // A regular file named "blocker" sits where a folder is needed, so writing under it fails with
    // "Not a directory".
    const QString blocker = WriteGedcom("blocker", "");
    window.Settings().Export.Folder = (blocker + "/site").toStdString();
    window.findChild<QPushButton*>("1009")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Export failed");
    EXPECT_EQ(dialogs.messages[0].text,
              "Can not open file for writing: " + blocker + "/site/surnames.htm (Not a directory)");
}

}  // namespace
}  // namespace tavorin

namespace tavorin {
namespace {

TEST(CMyToolTipCtrl, WrapsLongTipsAtTheMaximumWidthOnlyWhenShown) {
    QWidget control;
    const QString tip =
        "Enter an email address to be used to contact you in matters relating to your family "
        "tree.";
    // The tip is wrapped to a maximum line width of 150 pixels.
    const QString wrapped = CMyToolTipCtrl::WrapText(tip, control, 150);
    const QStringList lines = wrapped.split('\n');
    EXPECT_GT(lines.size(), 2);
    const QFontMetrics metrics(control.font());
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), 150) << line.toStdString();
    }
    // Joining the lines with single spaces gives back the original text, because wrapping only
    // turns spaces into line breaks.
    EXPECT_EQ(lines.join(' '), tip);
    // A tip that already fits comes back unchanged.
    EXPECT_EQ(CMyToolTipCtrl::WrapText("Exit Tavorin.", control, 150), "Exit Tavorin.");

    CMyToolTipCtrl toolTips;
    toolTips.AddWindowTool(&control, tip);
    EXPECT_EQ(control.toolTip(), tip);
    // Deactivating the control clears the tips it had set.
    toolTips.Activate(false);
    EXPECT_EQ(control.toolTip(), "");
}

}  // namespace
}  // namespace tavorin
