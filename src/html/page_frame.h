#pragma once

#include <string>
#include <string_view>

#include "html/html_stream.h"

namespace tavorin {

class IWindowManager;

// The address of Tavorin's web site, linked from the credit line of the surname list.
inline constexpr std::string_view kTavorinSiteAddress = "https://tavorin.org/";

// Writes the head of a page (doctype, UTF-8 content type, title, optional style-sheet link,
// "<BODY>") and marks the head complete, so that Close deletes the page when nothing follows.
// `title` is written as given, but for every "<" in it, written as "&lt;" so that nothing in
// a stored name can end the title. The style-sheet link is written only when
// `includeStyleSheetRef` is set and `styleSheetName` is not empty; on a page inside a
// sub-folder (`atRoot` false) a name that does not begin with "http://" or "https://"
// (compared case-sensitively) gets "../" in front. With `viewport` the head also declares the
// page's width to be the device's (<meta name="viewport" ...>), for phones.
void WritePageHead(oHtmlStrm& stream, std::string_view title, bool includeStyleSheetRef,
                   std::string_view styleSheetName, bool atRoot, bool viewport = false);

// Writes the credit line with the program's version from `windowManager`; the build number
// is shown only when it is not 0.
void WriteFooter(std::ostream& stream, IWindowManager& windowManager);

// Every character of `text` as a numeric character reference ("&#109;" for "m"). ASCII bytes
// give one reference each; a UTF-8 sequence gives one reference to its code point, and a byte
// that is not part of a valid sequence gives "&#65533;" (the replacement character).
std::string EncodeAsCharRefs(std::string_view text);

}  // namespace tavorin
