#include "html/relationship_notes.h"

#include "html/export_context.h"

namespace tavorin {

// The relationship-notes pages are not written yet: this keeps their place in the export's
// order.
void WriteRelationshipNotes(ExportContext&) {}

}  // namespace tavorin
