#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gedcom/tag_table.h"

namespace tavorin {

// One GEDCOM line as split by the GedcomReader:
//   level [@identifier@] tag [value]
// A fresh line has length 0 (no line), level 0, empty texts and the tag kUnknown.
struct GedcomLine {
    // Length in bytes of the line text after its leading spaces and tabs; 0 means no line
    // (end of input).
    std::uint64_t length = 0;
    int level = 0;
    // The cross-reference identifier with its leading "@" and without the closing one
    // ("@I12" for @I12@); empty when the line has none. Not decoded.
    std::string id;
    TagCode tag = TagCode::kUnknown;
    // The value decoded to UTF-8 by the character set in force, continuation lines folded in.
    std::string value;
};

// `text` without its leading spaces and tabs.
std::string_view SkipLineBlanks(std::string_view text);

// The parts of one GEDCOM line as views into its text; the value is not decoded.
struct GedcomLineParts {
    int level = 0;
    std::string_view id;
    TagCode tag = TagCode::kUnknown;
    std::string_view value;
};

// Cuts `text` (one line without its line end) into its parts, by the rules of SplitGedcomLine,
// without decoding or copying anything.
GedcomLineParts CutGedcomLine(std::string_view text);

// Splits `text` (one line without its line end) into `line`: level, identifier, tag and value.
// The value is what follows the one space or tab after the tag; further spaces at its start
// and blanks at its end stay. It is decoded by the current character set (ConvertValue).
// `line.length` is left as it is. Reuses the capacity of `line`'s strings.
void SplitGedcomLine(std::string_view text, GedcomLine& line);

// Makes `out` the identifier `id`, reusing its capacity.
void AssignId(std::string_view id, std::string& out);

// Whether `value`, after leading spaces and tabs, is a pointer (starts with "@"); `id` then
// views the identifier in the form that record lines carry ("@F3" for "@F3@"), else is empty.
bool PointerInValue(std::string_view value, std::string_view& id);

}  // namespace tavorin
