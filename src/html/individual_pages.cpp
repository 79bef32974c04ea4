#include "html/individual_pages.h"

#include "html/export_context.h"

namespace tavorin {

// The people pages are not written yet: this keeps their place in the export's order.
void WriteIndividualPages(ExportContext&) {}

}  // namespace tavorin
