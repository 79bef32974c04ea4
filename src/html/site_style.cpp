/*
 * Decides whether the export writes its own bundled style sheet and, when it does, turns the
 * options into a link to that sheet like a user's own.
 */
#include "html/site_style.h"

#include <string>

namespace tavorin {

bool WritesBundledStyleSheet(const ExportOptions& options) {
    return options.BundledStyle &&
           !(options.IncludeStyleSheetRef && !options.StyleSheetName.empty());
}

ExportOptions WithBundledStyleSheet(ExportOptions options) {
    if (WritesBundledStyleSheet(options)) {
        options.IncludeStyleSheetRef = true;
        options.StyleSheetName = std::string(kBundledStyleSheetName);
    }
    return options;
}

}  // namespace tavorin
