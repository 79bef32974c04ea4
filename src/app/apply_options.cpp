#include "app/apply_options.h"

#include <QString>
#include <cstdint>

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
#include "settings/gendex_options.h"
#include "settings/note_options.h"
#include "settings/partition_options.h"
#include "settings/settings_store.h"

namespace tavorin {

void ApplyOptions(CTavorinDlg& mainWindow, OptionsPropertySheet& sheet) {
    ExportOptions& values = mainWindow.Settings().Export;

    const NotesPropertyPage& notes = sheet.Notes();
    values.IncludeNotes = notes.includeNotes;
    SetRetainNoteFormatting(notes.retainNoteFormatting);
    SetWrapNotesEnabled(notes.wrapNotesEnabled);
    SetWrapNotesAt(static_cast<std::uint16_t>(notes.wrapNotesAt));

    const DescendentPropertyPage& descendents = sheet.Descendents();
    const AncestorPropertyPage& ancestors = sheet.Ancestors();
    values.IncludeDescendentChart = descendents.chartChoice > 0;
    values.SeparateDescendentChart = descendents.chartChoice == 2;
    values.IncludeAncestorChart = ancestors.chartChoice > 0;
    values.SeparateAncestorChart = ancestors.chartChoice == 2;
    values.NumDescendentGenerations = static_cast<int>(descendents.numDescendentGenerations);
    values.DescendentIndent = descendents.descendentIndent;
    values.NumAncestorGenerations = static_cast<int>(ancestors.numAncestorGenerations);
    values.AncestorIndent = static_cast<unsigned>(ancestors.ancestorIndent);

    const FileSizePropertyPage& fileSize = sheet.FileSize();
    SetIndexBlockSize(static_cast<int>(fileSize.indexBlockSize));
    SetIndividualsPerFile(static_cast<int>(fileSize.individualsPerFile));
    SetIndexBlocksPerFile(static_cast<int>(fileSize.indexBlocksPerFile));
    values.IncludePlaceOfBirthInIndex = fileSize.includePlaceOfBirthInIndex;

    const LinksPropertyPage& links = sheet.Links();
    const ExportPropertyPage& exportPage = sheet.Export();
    values.EMailAddress = links.eMailAddress;
    values.HomePage = links.homePage;
    ReplaceByte(values.HomePage, '\\', '/');
    values.Folder = exportPage.folder;

    SetIndexRequired(exportPage.indexRequired ? 1 : 0);
    SetIndexIncludesGedcomId(exportPage.indexIncludesGedcomId ? 1 : 0);
    SetIndexFieldSeparator(exportPage.indexFieldSeparator);

    values.IncludeStyleSheetRef = links.includeStyleSheetRef;
    values.StyleSheetName = links.styleSheetName;
    ReplaceByte(values.StyleSheetName, '\\', '/');

    EventSelectionValues events{};
    for (int i = 0; i < kEventFlagCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        events[index] = kEventFlags[index].page == EventPage::Individual
                            ? sheet.IndividualEvents().checked[index]
                            : sheet.MarriageEvents().checked[index];
    }
    SetUseFlatDirectoryStructure(exportPage.useFlatDirectoryStructure);
    if (!SaveOptions(mainWindow.Store(), mainWindow.Settings(), events)) {
        mainWindow.Dialogs().ShowMessage(
            &sheet, QStringLiteral("Tavorin"),
            QStringLiteral("The options could not be saved: %1")
                .arg(QString::fromStdString(mainWindow.Store().LastError())),
            IPlatformDialogs::MessageIcon::Warning);
    }
    mainWindow.ShowExportFolder();
}

}  // namespace tavorin
