/*
 * Copies the caller's options together with the current layout, note, text-index and event values
 * into one snapshot.
 */
#include "settings/export_settings.h"

namespace tavorin {

ExportSettings ExportSettings::Take(const ExportOptions& options) {
    return ExportSettings{options, CurrentPageLayout(), CurrentNoteForm(), CurrentTextIndexForm(),
                          GetEventSelection()};
}

}  // namespace tavorin
