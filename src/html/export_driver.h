#pragma once

#include "settings/export_options.h"
#include "settings/export_result.h"

namespace tavorin {

class FamilyTree;
class IWindowManager;

// The site export: writes the web site of `tree` into options.Folder, running the page phases
// in their fixed order (surname list, index pages, text index, people pages with their charts
// and notes, relationship notes). Gives every individual its sort position. Throws the stream
// failure when a page cannot be written; parts left out while the rest was written are
// warnings in the result. This is the SiteWriter that front ends give the FamilyTree, whose
// Export forwards here.
ExportResult WriteSite(FamilyTree& tree, const ExportOptions& options,
                       IWindowManager& windowManager);

}  // namespace tavorin
