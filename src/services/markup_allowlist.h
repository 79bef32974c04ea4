#pragma once

// What markup stored text may carry onto a page: the formatting tags people have long put in
// their notes (bold, lists, tables, links, pictures, ...), the attributes each of them keeps,
// and the checks on the values of the attributes that could run or load something: link and
// picture addresses, and inline style. Everything else is shown as text by the markup
// sanitizer (markup_sanitizer.h). The lists are documented in the README; keep the two in
// step.

#include <string_view>

namespace tavorin {

// True when `name` (ASCII letters in any case, digits) is a tag that may be kept, as a start
// or an end tag.
bool IsAllowedTag(std::string_view name);

// True when the attribute `attribute` with `value` may stay on the allowed tag `tag` (names in
// any letter case). `value` is the attribute's text between its quotes (or unquoted) exactly
// as written, character references not yet decoded; an attribute written without a value
// passes an empty value.
bool IsAllowedAttribute(std::string_view tag, std::string_view attribute, std::string_view value);

// True when a link or picture address is relative or uses http:, https: or mailto:. The scheme
// is read the way a browser reads it: after decoding character references and with blanks and
// control characters taken out, so that none of them can hide another scheme. An address
// whose scheme is hidden behind a character reference this check cannot decode counts as not
// allowed.
bool IsAllowedAddress(std::string_view value);

// True when an inline STYLE value holds nothing but plain declarations (colours, alignment,
// fonts, spacing, borders, sizes) with plain values. Anything that could load or run
// something (url(, expression, @import, a backslash escape, "<", a comment, an unknown
// character reference) makes it false.
bool IsPlainStyle(std::string_view value);

}  // namespace tavorin
