#pragma once

// Stored text in the places of a page where markup means nothing and only a few characters
// can break out: an attribute value in double quotes, the page title and a comment. Text
// without those characters is written exactly as it is. For the body of a page, see
// markup_sanitizer.h.

#include <string>
#include <string_view>

namespace tavorin {

// Appends `text` as (part of) an attribute value written in double quotes: every double quote
// as "&quot;", so the value cannot end early. Anchor names and the fragments of the links to
// them go through this alike, so that they still match.
void AppendAttributeText(std::string_view text, std::string& out);

// Appends `text` as (part of) the text of a page's TITLE: every "<" as "&lt;", so that no
// "</TITLE>" in it can end the title.
void AppendTitleText(std::string_view text, std::string& out);

// Appends `text` as (part of) the text of a comment: a blank after every hyphen that another
// hyphen follows, so that no "--" (nor "-->") can end the comment.
void AppendCommentText(std::string_view text, std::string& out);

}  // namespace tavorin
