#pragma once

namespace tavorin {

struct ExportContext;

// The phase "Exporting Notes": the relationship-notes pages of the families that have notes.
// Called only when the export includes notes, after the status text and a progress of 0.
void WriteRelationshipNotes(ExportContext& context);

}  // namespace tavorin
