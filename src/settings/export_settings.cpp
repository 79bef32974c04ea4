#include "settings/export_settings.h"

#include "settings/gendex_options.h"
#include "settings/note_options.h"
#include "settings/partition_options.h"

namespace tavorin {

PageLayout CurrentPageLayout() {
    return PageLayout{GetIndividualsPerFile(), GetIndexBlockSize(), GetIndexBlocksPerFile(),
                      GetUseFlatDirectoryStructure()};
}

NoteForm CurrentNoteForm() {
    return NoteForm{GetWrapNotesAt(), GetWrapNotesEnabled(), GetRetainNoteFormatting()};
}

TextIndexForm CurrentTextIndexForm() {
    return TextIndexForm{GetIndexRequired() != 0, GetIndexFieldSeparator(),
                         GetIndexIncludesGedcomId() != 0};
}

ExportSettings ExportSettings::Take(const ExportOptions& options) {
    return ExportSettings{options, CurrentPageLayout(), CurrentNoteForm(), CurrentTextIndexForm(),
                          GetEventSelection()};
}

}  // namespace tavorin
