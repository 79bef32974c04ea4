#pragma once

#include <string>
#include <string_view>

namespace tavorin {

// Opens `path` (a local file) in the user's default browser by starting xdg-open with the
// path as its one argument, found through PATH and without a shell, so no character of the
// path is ever interpreted. Its standard output goes to /dev/null, so that nothing it prints
// mixes with the summary. Does not wait for the browser. Returns an empty text when xdg-open
// was started, otherwise why it could not be.
std::string OpenInDefaultBrowser(std::string_view path);

}  // namespace tavorin
