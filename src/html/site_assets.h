#pragma once

// The files that the export copies into a site as they are. They live in src/html/assets and
// are compiled into the programs (cmake/EmbedFile.cmake), so no installed file is looked up.

#include <string_view>

namespace tavorin {

// tavorin.css: the bundled style sheet (phone-friendly layout, dark scheme, print style).
std::string_view BundledStyleSheetText();
// search.js: the search page's script.
std::string_view SearchScriptText();

}  // namespace tavorin
