/*
 * Drives the Options property sheet through a real CTavorinDlg window. The window gets test
 * settings, scripted dialogs and a tree factory that returns no tree. Helpers find controls by an
 * object name equal to their numeric id, type and click as a user would, and press OK or Apply.
 * After each action the tests check the tab order, the validation messages and focus, which
 * controls are enabled, the Apply button state, and the values that reach the window, the global
 * getters and the settings store by section and key.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "app/apply_options.h"
#include "app/chart_property_pages.h"
#include "app/events_property_page.h"
#include "app/export_property_page.h"
#include "app/file_size_property_page.h"
#include "app/links_property_page.h"
#include "app/notes_property_page.h"
#include "app/options_property_sheet.h"
#include "app/tavorin_dlg.h"
#include "app_test_support.h"
#include "settings/event_selection.h"
#include "settings/gendex_options.h"
#include "settings/note_options.h"
#include "settings/partition_options.h"

namespace tavorin {
namespace {

// Tab indices in the order the sheet shows its pages; HasEightPagesInOrderWithTheFirstSelected
// checks that the captions follow this order.
enum Tab { kAncestors, kDescendents, kIndEvents, kMarrEvents, kNotes, kLinks, kExport, kFileSize };

// Members are built in declaration order, so settings and dialogs must stay above window, whose
// constructor takes settings.Store() and dialogs.
class OptionsSheetTest : public ::testing::Test {
  protected:
    // The factory returns an empty pointer, so the window holds no tree; the living-people test
    // relies on this for its disabled report button.
    OptionsSheetTest()
        : window(settings.Store(), dialogs, [] { return std::unique_ptr<IFamilyTree>(); }) {
        window.show();
        Open();
    }

    // Makes and shows a new sheet filled from the window, as the Options button does.
    void Open() {
        // Assigning replaces and destroys any earlier sheet, so tests that change the window's
        // settings call Open again to get a sheet filled from the new values.
        sheet = window.MakeOptionsSheet();
        sheet->show();
    }
    // Switches to a tab as a click on it does.
    void ShowTab(int tab) { sheet->Tabs().setCurrentIndex(tab); }
    template <typename Widget = QWidget>
    Widget* On(int tab, int id) const {
        // Controls are found by an object name that is their decimal id, searched among the page's
        // descendants. The check is non-fatal, so a missing control is reported and null is
        // returned.
        auto* widget = sheet->Page(tab).findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << "no control " << id << " on tab " << tab;
        return widget;
    }
    // Selecting all and pressing Backspace clears the field through key events, then each
    // character is typed. The edit's change signals fire as for a user. An empty text leaves the
    // field cleared.
    void Type(int tab, int id, const QString& text) {
        auto* edit = On<QLineEdit>(tab, id);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // A click on a button, check box or radio button, as the mouse gives it.
    void Click(int tab, int id) { On<QAbstractButton>(tab, id)->click(); }
    // Presses OK; true when the sheet closed, and then applies it as the window does.
    bool PressOk() {
        // accept() leaves the sheet visible when a field fails validation, so visibility tells
        // whether OK succeeded. ApplyOptions then runs only for a closed sheet.
        sheet->accept();
        if (sheet->isVisible()) {
            return false;
        }
        ApplyOptions(window, *sheet);
        return true;
    }
    // Texts of every message the scripted dialogs recorded, in order, so a test can require
    // exactly one message.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& message : dialogs.messages) {
            texts << message.text;
        }
        return texts;
    }

    TestSettings settings;
    ScriptedDialogs dialogs;
    CTavorinDlg window;
    std::unique_ptr<OptionsPropertySheet> sheet;
};

TEST_F(OptionsSheetTest, HasEightPagesInOrderWithTheFirstSelected) {
    EXPECT_EQ(sheet->windowTitle(), "Options");
    QStringList captions;
    for (int i = 0; i < sheet->Tabs().count(); ++i) {
        captions << sheet->Tabs().tabText(i);
    }
    EXPECT_EQ(captions, (QStringList{"Ancestors", "Descendents", "Events (ind)", "Event (Marr)",
                                     "Notes", "Links", "Export", "File Size"}));
    EXPECT_EQ(sheet->Tabs().currentIndex(), 0);
    EXPECT_FALSE(sheet->ApplyButton().isEnabled());
    // Defaults on the first page: 4 ancestor generations, indent 8, and the separate-page choice
    // checked.
    EXPECT_EQ(On<QLineEdit>(kAncestors, 1026)->text(), "4");
    EXPECT_TRUE(On<QRadioButton>(kAncestors, 1024)->isChecked());
    EXPECT_EQ(On<QLineEdit>(kAncestors, 1044)->text(), "8");
    EXPECT_EQ(On<QRadioButton>(kAncestors, 1025)->text(), "Include on &separate page");
}

// The messages match the prompts tested in numeric_field_test. A field given "abc" or "" gets
// "Enter a positive integer.", while indent field 1044 given "x" gets "Enter an integer." "-5"
// fails on range rather than format, and "12abc" and "  60" are accepted as ScanUnsigned would
// read them.
TEST_F(OptionsSheetTest, NumbersAreCheckedWithTheExactMessages) {
    struct Case {
        int tab;
        int id;
        QString typed;
        QString message;  // empty: accepted
    };
    const Case cases[] = {
        {kAncestors, 1026, "61", "Enter an integer between 2 and 60."},
        {kAncestors, 1026, "-5", "Enter an integer between 2 and 60."},
        {kAncestors, 1026, "abc", "Enter a positive integer."},
        {kAncestors, 1026, "", "Enter a positive integer."},
        {kAncestors, 1026, "12abc", ""},
        {kAncestors, 1026, "  60", ""},
        {kAncestors, 1044, "3", ""},
        {kAncestors, 1044, "x", "Enter an integer."},
        {kAncestors, 1044, "-3", "Enter an integer between 2 and 100."},
        {kDescendents, 1023, "3", "Enter an integer between 4 and 100."},
        {kDescendents, 1023, "4", ""},
        {kDescendents, 1022, "1", "Enter an integer between 2 and 60."},
        {kNotes, 1037, "39", "Enter an integer between 40 and 200."},
        {kFileSize, 1014, "1000000", ""},
        {kFileSize, 1014, "1000001", "Enter an integer between 5 and 1000000."},
        {kFileSize, 1014, "4", "Enter an integer between 5 and 1000000."},
        {kFileSize, 1012, "1001", "Enter an integer between 1 and 1000."},
        {kFileSize, 1027, "0", "Enter an integer between 1 and 100."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(QString("tab %1, control %2, \"%3\"")
                         .arg(test.tab)
                         .arg(test.id)
                         .arg(test.typed)
                         .toStdString());
        // Each case clears earlier messages and opens a fresh sheet, so a failed case cannot leave
        // text or a blocked tab behind for the next.
        dialogs.messages.clear();
        Open();
        ShowTab(test.tab);
        if (test.tab == kNotes) {
            Click(kNotes, 1031);  // the wrap column is offered only for included notes
        }
        Type(test.tab, test.id, test.typed);
        // On failure the sheet stays open, exactly one message appears, and the failing field gets
        // the focus.
        const bool closed = PressOk();
        if (test.message.isEmpty()) {
            EXPECT_TRUE(closed);
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            EXPECT_FALSE(closed);
            EXPECT_EQ(Messages(), QStringList{test.message});
            // The focus goes back to the field that failed.
            EXPECT_EQ(sheet->focusWidget(), On(test.tab, test.id));
        }
    }
}

TEST_F(OptionsSheetTest, AcceptedNumbersReachTheWindowAndTheFile) {
    // "12abc" is stored as 12. Block size 1000000 is the inclusive upper bound, and all three
    // values reach both the window or getter and the OUTPUT section.
    Type(kAncestors, 1026, "12abc");
    Type(kAncestors, 1044, "3");
    ShowTab(kFileSize);
    Type(kFileSize, 1014, "1000000");
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(window.Settings().Export.NumAncestorGenerations, 12);
    EXPECT_EQ(window.Settings().Export.AncestorIndent, 3u);
    EXPECT_EQ(GetIndexBlockSize(), 1000000);
    EXPECT_EQ(settings.Read("OUTPUT", "NumAncestorGenerations"), "12");
    EXPECT_EQ(settings.Read("OUTPUT", "AncestorIndent"), "3");
    EXPECT_EQ(settings.Read("OUTPUT", "IndexBlockSize"), "1000000");
}

// While a field fails, switching tabs is refused. The current index stays on Ancestors and the
// target page is never initialised. Once the value is valid the switch goes through and the value
// is copied into Ancestors().
TEST_F(OptionsSheetTest, APageCannotBeLeftWhileANumberFails) {
    Type(kAncestors, 1026, "61");
    ShowTab(kNotes);
    EXPECT_EQ(sheet->Tabs().currentIndex(), kAncestors);
    EXPECT_EQ(Messages(), QStringList{"Enter an integer between 2 and 60."});
    EXPECT_FALSE(sheet->Page(kNotes).IsInitialised());

    Type(kAncestors, 1026, "6");
    ShowTab(kNotes);
    EXPECT_EQ(sheet->Tabs().currentIndex(), kNotes);
    EXPECT_EQ(sheet->Ancestors().numAncestorGenerations, 6u);
}

TEST_F(OptionsSheetTest, ValuesReadBeforeAFailingOneAreTakenByApply) {
    // On the file-size page, individuals per file is read before the failing block size and
    // the blocks per file after it.
    ShowTab(kFileSize);
    Type(kFileSize, 1012, "30");
    Type(kFileSize, 1014, "4");
    Type(kFileSize, 1027, "9");
    // Apply stops at the failing block size. Individuals per file (30), read first, is already
    // stored, while block size and blocks per file stay at 15 and 5 instead of taking 4 and 9.
    sheet->ApplyButton().click();
    EXPECT_EQ(Messages(), QStringList{"Enter an integer between 5 and 1000000."});
    EXPECT_EQ(GetIndividualsPerFile(), 30);
    EXPECT_EQ(GetIndexBlockSize(), 15);
    EXPECT_EQ(GetIndexBlocksPerFile(), 5);
    EXPECT_EQ(settings.Read("OUTPUT", "IndividualsPerFile"), "30");
}

TEST_F(OptionsSheetTest, ChartChoiceEnablesTheNumberFields) {
    EXPECT_TRUE(On(kAncestors, 1026)->isEnabled());
    // 1023 is the omit choice and disables both number fields. 1025, include on a separate page,
    // enables them again and sets both the Include and Separate flags.
    Click(kAncestors, 1023);
    EXPECT_FALSE(On(kAncestors, 1026)->isEnabled());
    EXPECT_FALSE(On(kAncestors, 1044)->isEnabled());
    Click(kAncestors, 1025);
    EXPECT_TRUE(On(kAncestors, 1026)->isEnabled());
    EXPECT_TRUE(On(kAncestors, 1044)->isEnabled());
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(window.Settings().Export.IncludeAncestorChart);
    EXPECT_TRUE(window.Settings().Export.SeparateAncestorChart);

    // A stored "omit" disables only the generations field at first.
    window.Settings().Export.IncludeDescendentChart = false;
    Open();
    ShowTab(kDescendents);
    // 1019 is the omit choice on the Descendents page and starts checked here. 1020 includes the
    // chart without a separate page, so Separate is saved as "0".
    EXPECT_TRUE(On<QRadioButton>(kDescendents, 1019)->isChecked());
    EXPECT_FALSE(On(kDescendents, 1022)->isEnabled());
    EXPECT_TRUE(On(kDescendents, 1023)->isEnabled());
    Click(kDescendents, 1020);
    EXPECT_TRUE(On(kDescendents, 1022)->isEnabled());
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(window.Settings().Export.IncludeDescendentChart);
    EXPECT_FALSE(window.Settings().Export.SeparateDescendentChart);
    EXPECT_EQ(settings.Read("OUTPUT", "IncludeDescendentChart"), "1");
    EXPECT_EQ(settings.Read("OUTPUT", "SeparateDescendentChart"), "0");
}

TEST_F(OptionsSheetTest, NotesControlsFollowTheEnablingRules) {
    ShowTab(kNotes);
    // Enabled state of, in order, retain formatting (1033), wrap notes (1032) and wrap column
    // (1037).
    auto enabled = [&] {
        return std::vector<bool>{On(kNotes, 1033)->isEnabled(), On(kNotes, 1032)->isEnabled(),
                                 On(kNotes, 1037)->isEnabled()};
    };
    // Notes start excluded: nothing about their formatting can be chosen.
    EXPECT_FALSE(On<QCheckBox>(kNotes, 1031)->isChecked());
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false}));
    Click(kNotes, 1031);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true}));
    Click(kNotes, 1033);  // formatting no longer retained: only the retain box stays
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false}));
    Click(kNotes, 1033);
    Click(kNotes, 1032);  // no wrapping: the column cannot be chosen
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false}));
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(window.Settings().Export.IncludeNotes);
    EXPECT_TRUE(GetRetainNoteFormatting());
    EXPECT_FALSE(GetWrapNotesEnabled());
    EXPECT_EQ(settings.Read("OUTPUT", "WrapNotesEnabled"), "0");
}

TEST_F(OptionsSheetTest, IndexFileControlsFollowCreateIndexFileAndAreSavedWhenDisabled) {
    // Index creation is switched on before Open, so the page starts with its dependent fields
    // enabled. The separator field accepts one character.
    SetIndexRequired(1);
    SetIndexFieldSeparator(";");
    Open();
    ShowTab(kExport);
    EXPECT_EQ(On<QLineEdit>(kExport, 1048)->text(), ";");
    EXPECT_EQ(On<QLineEdit>(kExport, 1048)->maxLength(), 1);
    EXPECT_TRUE(On(kExport, 1048)->isEnabled());
    Type(kExport, 1048, "|");
    // 1049 is toggled before 1047 turns index creation off. The disabled separator and Gedcom-id
    // box are still saved with their last values.
    Click(kExport, 1049);
    Click(kExport, 1047);
    EXPECT_FALSE(On(kExport, 1048)->isEnabled());
    EXPECT_FALSE(On(kExport, 1049)->isEnabled());
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(GetIndexRequired(), 0);
    EXPECT_EQ(GetIndexIncludesGedcomId(), 1);
    EXPECT_EQ(GetIndexFieldSeparator(), "|");
    EXPECT_EQ(settings.Read("INDEX_FILE", "IndexRequired"), "0");
    EXPECT_EQ(settings.Read("INDEX_FILE", "IndexIncludesGedcomId"), "1");
    EXPECT_EQ(settings.Read("INDEX_FILE", "IndexFieldSeparator"), "|");
}

TEST_F(OptionsSheetTest, LivingPeopleAndTheirYearsAreSavedAndTheReportNeedsATree) {
    // Set on the window before Open, so the page is filled from them and Apply starts disabled.
    window.Settings().Export.LivingPeople = 1;
    window.Settings().Export.LivingYears = 90;
    Open();
    ShowTab(kExport);
    auto* living = sheet->Page(kExport).findChild<QComboBox*>("LivingPeople");
    auto* years = sheet->Page(kExport).findChild<QSpinBox*>("LivingYears");
    auto* report = sheet->Page(kExport).findChild<QPushButton*>("LivingReport");
    ASSERT_TRUE(living != nullptr && years != nullptr && report != nullptr);
    EXPECT_EQ(living->currentIndex(), 1);
    EXPECT_EQ(years->value(), 90);
    EXPECT_FALSE(sheet->ApplyButton().isEnabled());
    // The window holds no tree: there is nothing to report on.
    EXPECT_FALSE(report->isEnabled());

    // setCurrentIndex alone does not emit the Qt activated signal, which fires only for user
    // choices. It is emitted by hand so the page reacts as to a user pick.
    living->setCurrentIndex(2);
    emit living->activated(2);
    // The spin box clamps 2000 to its maximum, so 999 is what reaches the window and the PRIVACY
    // section.
    years->setValue(2000);  // beyond the range: the box keeps the largest value
    EXPECT_TRUE(sheet->ApplyButton().isEnabled());
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(window.Settings().Export.LivingPeople, 2);
    EXPECT_EQ(window.Settings().Export.LivingYears, 999);
    EXPECT_EQ(settings.Read("PRIVACY", "LivingPeople"), "2");
    EXPECT_EQ(settings.Read("PRIVACY", "LivingYears"), "999");
}

TEST_F(OptionsSheetTest, VisitorBoxesShowAndSaveTheBundledStyleAndSearchPage) {
    window.Settings().Export.SearchPage = true;
    Open();
    ShowTab(kExport);
    // BundledStyle starts unchecked and SearchPage, set above, starts checked. Clicking both flips
    // them, and the flipped values are saved.
    EXPECT_FALSE(On<QCheckBox>(kExport, 1051)->isChecked());
    EXPECT_TRUE(On<QCheckBox>(kExport, 1052)->isChecked());
    Click(kExport, 1051);
    Click(kExport, 1052);
    EXPECT_TRUE(sheet->ApplyButton().isEnabled());
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(window.Settings().Export.BundledStyle);
    EXPECT_FALSE(window.Settings().Export.SearchPage);
    EXPECT_EQ(settings.Read("OUTPUT", "BundledStyle"), "1");
    EXPECT_EQ(settings.Read("OUTPUT", "SearchPage"), "0");
}

TEST_F(OptionsSheetTest, BrowseTakesTheChosenFolder) {
    ShowTab(kExport);
    // The first answer is empty, as for a cancelled folder dialog, and it leaves the folder field
    // and Apply unchanged. The second answer fills the field and enables Apply. Both prompts carry
    // the same title.
    dialogs.folderAnswers = {"", "/home/me/site"};
    Click(kExport, 1029);
    EXPECT_FALSE(sheet->ApplyButton().isEnabled());
    Click(kExport, 1029);
    EXPECT_EQ(dialogs.folderTitles, (std::vector<QString>{"Select Folder", "Select Folder"}));
    EXPECT_EQ(On<QLineEdit>(kExport, 1001)->text(), "/home/me/site");
    EXPECT_TRUE(sheet->ApplyButton().isEnabled());
}

TEST_F(OptionsSheetTest, LinksAreStoredWithForwardSlashes) {
    ShowTab(kLinks);
    // The style sheet name field (1032) is enabled only while the include-reference box (1033) is
    // checked.
    EXPECT_FALSE(On(kLinks, 1032)->isEnabled());
    Type(kLinks, 1008, "C:\\Users\\me\\home.htm");
    Type(kLinks, 1007, "me@example.org");
    Click(kLinks, 1033);
    EXPECT_TRUE(On(kLinks, 1032)->isEnabled());
    Type(kLinks, 1032, "..\\style\\tree.css");
    ASSERT_TRUE(PressOk());
    // Backslashes in the home page and style sheet name are stored as forward slashes, both on the
    // window and in the LINKS section. The e-mail address is stored unchanged.
    EXPECT_EQ(window.Settings().Export.HomePage, "C:/Users/me/home.htm");
    EXPECT_EQ(settings.Read("LINKS", "HomePage"), "C:/Users/me/home.htm");
    EXPECT_EQ(settings.Read("LINKS", "StyleSheetName"), "../style/tree.css");
    EXPECT_EQ(settings.Read("LINKS", "IncludeStyleSheetRef"), "1");
    EXPECT_EQ(settings.Read("LINKS", "EMailAddress"), "me@example.org");
}

TEST_F(OptionsSheetTest, ApplyIsEnabledOnlyByTheChangesThatMarkAPage) {
    // Indent fields and event check boxes change values without enabling "Apply".
    Type(kAncestors, 1044, "9");
    EXPECT_FALSE(sheet->ApplyButton().isEnabled());
    ShowTab(kIndEvents);
    Click(kIndEvents, 1045);
    EXPECT_FALSE(sheet->ApplyButton().isEnabled());
    ShowTab(kFileSize);
    Click(kFileSize, 1050);
    EXPECT_TRUE(sheet->ApplyButton().isEnabled());
    // Apply clears the modified mark on every page and disables the button again. A later edit to
    // individuals per file enables it once more.
    sheet->ApplyButton().click();
    EXPECT_FALSE(sheet->ApplyButton().isEnabled());
    for (int i = 0; i < OptionsPropertySheet::kPageCount; ++i) {
        EXPECT_FALSE(sheet->Page(i).IsModified()) << i;
    }
    Type(kFileSize, 1012, "2");
    EXPECT_TRUE(sheet->ApplyButton().isEnabled());
}

TEST_F(OptionsSheetTest, ApplyThenCancelKeepsTheAppliedValues) {
    ShowTab(kIndEvents);
    EXPECT_EQ(On<QCheckBox>(kIndEvents, 1045)->text(), "BIRT");
    Click(kIndEvents, 1045);
    ShowTab(kLinks);
    Type(kLinks, 1008, "http://example.org/");
    // Apply writes the unchecked BIRT box and the first home page at once. reject() then drops
    // only the later edit, so the applied values survive. DEAT, never touched, is written as "1".
    sheet->ApplyButton().click();
    Type(kLinks, 1008, "http://changed.example.org/");
    sheet->reject();

    EXPECT_FALSE(IsBirtEnabled());
    EXPECT_EQ(settings.Read("GEDCOM_EVENTS", "Birt"), "0");
    EXPECT_EQ(settings.Read("GEDCOM_EVENTS", "Deat"), "1");
    EXPECT_EQ(window.Settings().Export.HomePage, "http://example.org/");
    EXPECT_EQ(settings.Read("LINKS", "HomePage"), "http://example.org/");
    // A new sheet is filled from the applied state, so the BIRT box opens unchecked.
    Open();
    ShowTab(kIndEvents);
    EXPECT_FALSE(On<QCheckBox>(kIndEvents, 1045)->isChecked());
}

TEST_F(OptionsSheetTest, PagesNeverShownHandBackTheirValues) {
    // Only the first page is shown before OK. The Links, File Size and event values are still
    // written from what the window held, even though the Links page was never initialised.
    window.Settings().Export.EMailAddress = "keep@example.org";
    SetIndividualsPerFile(33);
    Open();
    ASSERT_TRUE(PressOk());
    EXPECT_FALSE(sheet->Page(kLinks).IsInitialised());
    EXPECT_EQ(settings.Read("LINKS", "EMailAddress"), "keep@example.org");
    EXPECT_EQ(settings.Read("OUTPUT", "IndividualsPerFile"), "33");
    EXPECT_EQ(settings.Read("GEDCOM_EVENTS", "MarrCens"), "1");
}

TEST_F(OptionsSheetTest, EventPagesShowTheirFlagsWithLabelsAndTooltips) {
    // Both event pages are shown so that their check boxes exist. The individual page has 30 boxes
    // and the marriage page has 12.
    ShowTab(kIndEvents);
    ShowTab(kMarrEvents);
    EXPECT_EQ(sheet->Page(kIndEvents).findChildren<QCheckBox*>().size(), 30);
    EXPECT_EQ(sheet->Page(kMarrEvents).findChildren<QCheckBox*>().size(), 12);
    // Both census boxes read "CENS" and are independent flags.
    EXPECT_EQ(On<QCheckBox>(kIndEvents, 1065)->text(), "CENS");
    EXPECT_EQ(On<QCheckBox>(kMarrEvents, 1052)->text(), "CENS");
    EXPECT_EQ(On(kMarrEvents, 1050)->toolTip(), "Miscellaneous Marriage Events");
    // Unchecking the marriage census box clears only MarrCens. Cens, with the same label on the
    // other page, stays set.
    Click(kMarrEvents, 1052);
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(IsCensEnabled());
    EXPECT_FALSE(IsMarrCensEnabled());
    EXPECT_EQ(settings.Read("GEDCOM_EVENTS", "MarrCens"), "0");
    EXPECT_EQ(settings.Read("GEDCOM_EVENTS", "Cens"), "1");
}

TEST_F(OptionsSheetTest, PagesCarryTheirTooltips) {
    struct Case {
        int tab;
        int id;
        const char* tip;
    };
    const Case cases[] = {
        {kAncestors, 1023, "Don't produce ancestor charts."},
        {kAncestors, 1044, "Set the amount of indentation per generation."},
        {kDescendents, 1022, "Set the number of descendent generations to show."},
        {kNotes, 1033,
         "Choose whether to retain any formattng in the notes or to allow auto formatting."},
        {kLinks, 1008, "Enter the location of your home page."},
        {kExport, 1036,
         "Choose whether or not all files should be created int the same directory."},
        {kFileSize, 1050, "When checked, birth and death places are included on index pages."},
    };
    for (const Case& test : cases) {
        // Each tab is shown before its control is looked up, as the other tests do, so the page is
        // initialised.
        ShowTab(test.tab);
        EXPECT_EQ(On(test.tab, test.id)->toolTip(), test.tip);
    }
}

}  // namespace
}  // namespace tavorin
