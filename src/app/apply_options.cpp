/*
 * Copies the values of the option sheet's pages into the main window's settings through the option
 * table, then saves them in one write and refreshes the folder label.
 */
#include "app/apply_options.h"

#include <QString>
#include <string>

#include "app/chart_property_pages.h"
#include "app/events_property_page.h"
#include "app/export_property_page.h"
#include "app/file_size_property_page.h"
#include "app/links_property_page.h"
#include "app/notes_property_page.h"
#include "app/options_property_sheet.h"
#include "app/platform_dialogs.h"
#include "app/tavorin_dlg.h"
#include "services/text_helpers.h"
#include "settings/option_table.h"
#include "settings/settings_store.h"

namespace tavorin {

void ApplyOptions(CTavorinDlg& mainWindow, OptionsPropertySheet& sheet) {
    // Every value goes through the table of options, wherever it lives.
    WindowSettings& values = mainWindow.Settings();
    using namespace ini;

    const NotesPropertyPage& notes = sheet.Notes();
    SetOptionNumber(values, kIncludeNotes, notes.includeNotes);
    SetOptionNumber(values, kRetainNoteFormatting, notes.retainNoteFormatting);
    SetOptionNumber(values, kWrapNotesEnabled, notes.wrapNotesEnabled);
    SetOptionNumber(values, kWrapNotesAt, notes.wrapNotesAt);

    const DescendentPropertyPage& descendents = sheet.Descendents();
    const AncestorPropertyPage& ancestors = sheet.Ancestors();
    // The three-way chart choice becomes two flags: 0 sets neither, 1 sets include only, 2 sets
    // include and separate.
    SetOptionNumber(values, kIncludeDescendentChart, descendents.chartChoice > 0);
    SetOptionNumber(values, kSeparateDescendentChart, descendents.chartChoice == 2);
    SetOptionNumber(values, kIncludeAncestorChart, ancestors.chartChoice > 0);
    SetOptionNumber(values, kSeparateAncestorChart, ancestors.chartChoice == 2);
    SetOptionNumber(values, kNumDescendentGenerations, descendents.numDescendentGenerations);
    SetOptionNumber(values, kDescendentIndent, descendents.descendentIndent);
    SetOptionNumber(values, kNumAncestorGenerations, ancestors.numAncestorGenerations);
    SetOptionNumber(values, kAncestorIndent, ancestors.ancestorIndent);

    const FileSizePropertyPage& fileSize = sheet.FileSize();
    SetOptionNumber(values, kIndexBlockSize, fileSize.indexBlockSize);
    SetOptionNumber(values, kIndividualsPerFile, fileSize.individualsPerFile);
    SetOptionNumber(values, kIndexBlocksPerFile, fileSize.indexBlocksPerFile);
    SetOptionNumber(values, kIncludePlaceOfBirthInIndex, fileSize.includePlaceOfBirthInIndex);

    const LinksPropertyPage& links = sheet.Links();
    const ExportPropertyPage& exportPage = sheet.Export();
    SetOptionText(values, kEMailAddress, links.eMailAddress);
    std::string homePage = links.homePage;
    // Only the home page and the style sheet name get backslashes turned into slashes; the folder
    // and e-mail address go in as typed.
    ReplaceByte(homePage, '\\', '/');
    SetOptionText(values, kHomePage, homePage);
    SetOptionText(values, kFolder, exportPage.folder);
    SetOptionNumber(values, kLivingPeople, exportPage.livingPeople);
    SetOptionNumber(values, kLivingYears, exportPage.livingYears);
    SetOptionNumber(values, kBundledStyle, exportPage.bundledStyle);
    SetOptionNumber(values, kSearchPage, exportPage.searchPage);

    SetOptionNumber(values, kIndexRequired, exportPage.indexRequired);
    SetOptionNumber(values, kIndexIncludesGedcomId, exportPage.indexIncludesGedcomId);
    SetOptionText(values, kIndexFieldSeparator, exportPage.indexFieldSeparator);

    SetOptionNumber(values, kIncludeStyleSheetRef, links.includeStyleSheetRef);
    std::string styleSheetName = links.styleSheetName;
    ReplaceByte(styleSheetName, '\\', '/');
    SetOptionText(values, kStyleSheetName, styleSheetName);

    // Each event flag comes from the page that the flag table names for it, taken at the same
    // index in that page's checked list. The array starts zeroed.
    EventSelectionValues events{};
    for (int i = 0; i < kEventFlagCount; ++i) {
        // The counter is converted once so it can index both the flag table and the pages' arrays.
        const auto index = static_cast<std::size_t>(i);
        events[index] = kEventFlags[index].page == EventPage::Individual
                            ? sheet.IndividualEvents().checked[index]
                            : sheet.MarriageEvents().checked[index];
    }
    // Every value must be set before SaveOptions, which writes the window's settings and the event
    // flags together.
    SetOptionNumber(values, kUseFlatDirectoryStructure, exportPage.useFlatDirectoryStructure);
    if (!SaveOptions(mainWindow.Store(), mainWindow.Settings(), events)) {
        // The message carries the store's own error text; the values set above stay in the
        // window's settings.
        mainWindow.Dialogs().ShowMessage(
            &sheet, QStringLiteral("Tavorin"),
            QStringLiteral("The options could not be saved: %1")
                .arg(QString::fromStdString(mainWindow.Store().LastError())),
            IPlatformDialogs::MessageIcon::Warning);
    }
    // Runs whether or not the save worked.
    mainWindow.ShowExportFolder();
}

}  // namespace tavorin
