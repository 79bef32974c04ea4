#pragma once

#include <string_view>

#include "settings/export_options.h"

namespace tavorin {

// The bundled style sheet's name in the output folder.
inline constexpr std::string_view kBundledStyleSheetName = "tavorin.css";

// True when the export writes the bundled style sheet: BundledStyle is on and the user has not
// chosen a style sheet of their own (IncludeStyleSheetRef with a non-empty StyleSheetName).
bool WritesBundledStyleSheet(const ExportOptions& options);

// `options` as the pages use them: when the export writes the bundled style sheet, the
// style-sheet link is switched on and names it, so every page links it with the same LINK
// line a user's own sheet gets. Otherwise unchanged.
ExportOptions WithBundledStyleSheet(ExportOptions options);

}  // namespace tavorin
