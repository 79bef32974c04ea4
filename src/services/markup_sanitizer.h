#pragma once

// Stored text (names, places, dates, notes, event texts, ...) on its way into the body of a
// page. Text from a GEDCOM file may come from anyone, so markup in it must not run in a
// visitor's browser, while the simple formatting people have long written into their notes
// (bold, lists, line breaks, links, pictures) keeps working byte for byte:
//
// - Text without "<" is written exactly as it is.
// - A start or end tag on the allowlist (markup_allowlist.h) is kept. Its attributes that are
//   not allowed (event handlers, addresses with another scheme than http:, https:, mailto: or
//   none, STYLE values that are not plain) are taken out together with the blanks before
//   them; everything else of the tag is written byte for byte.
// - Every other "<" (any other tag, a comment, a declaration, a processing instruction, a tag
//   that is cut off or that this reader does not read the way a browser would) is written as
//   "&lt;", so the browser shows it as text.
//
// Sanitizing is idempotent: sanitized text comes out of a second pass unchanged.

#include <iosfwd>
#include <string>
#include <string_view>

namespace tavorin {

// Appends `text`, sanitized, to `out`.
void AppendSanitizedMarkup(std::string_view text, std::string& out);

// `text`, sanitized: `text` itself when it holds no "<" (nothing is copied), otherwise the
// sanitized text in `scratch` (replaced), which the result then views; it stays valid until
// `scratch` changes.
std::string_view SanitizedMarkup(std::string_view text, std::string& scratch);

// Writes `text`, sanitized, to `stream`. Stream failures propagate as the stream raises them.
void WriteSanitizedMarkup(std::ostream& stream, std::string_view text);

// True when `text` holds a "<", the one byte that makes the sanitizer change anything.
inline bool MayHoldMarkup(std::string_view text) {
    return text.find('<') != std::string_view::npos;
}

}  // namespace tavorin
