#include "html/text_index.h"

#include "html/export_context.h"

namespace tavorin {

// The text index is not written yet: these keep its place in the export's order.
void OpenTextIndex(ExportContext&) {}

void CloseTextIndex(ExportContext&) {}

}  // namespace tavorin
