#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tavorin {

// How long OpenInDefaultBrowser waits for xdg-open to fail before taking it as having opened
// the page. xdg-open gives up within moments when it finds no browser, but with some browsers
// it runs as long as the browser does.
inline constexpr std::chrono::milliseconds kBrowserFailureWait{2000};

// Opens `path` (a local file) in the user's default browser by starting xdg-open with the
// path as its one argument, found through PATH and without a shell, so no character of the
// path is ever interpreted. Its standard output goes to /dev/null, so that nothing it prints
// mixes with the summary; its error messages still reach standard error. Waits at most
// `failureWait` for xdg-open to end. Returns an empty text when xdg-open was started and did
// not fail within that time; otherwise why the page could not be opened ("cannot start
// xdg-open: <reason>", "xdg-open failed with exit status <n>").
std::string OpenInDefaultBrowser(std::string_view path,
                                 std::chrono::milliseconds failureWait = kBrowserFailureWait);

}  // namespace tavorin
