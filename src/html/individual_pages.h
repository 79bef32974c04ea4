#pragma once

namespace tavorin {

struct ExportContext;

// The phase "Exporting Individuals": the people pages with their ancestor-chart,
// descendant-chart and notes companions, and the text index rows. Runs after the status text
// and a progress of 0 are shown, with every sort position set; reports progress per individual
// through PhaseProgress.
void WriteIndividualPages(ExportContext& context);

}  // namespace tavorin
