#pragma once

#include <optional>
#include <string_view>

#include "charset/character_set.h"

namespace tavorin {

class GedcomReader;

// The character set a CHAR value names. The value must equal one of ANSI, ASCII, ANSEL, UTF-8,
// IBMPC, UTF-16, UNICODE, "ISO 8859-1" or "IBM WINDOWS" exactly, letter case included.
std::optional<CharacterEncoding> EncodingOfCharValue(std::string_view value);

// Reads the header of a GEDCOM file whose first line is the reader's current line. Checks that
// it is HEAD (or HEADER), selects the character set of every level-1 CHAR (or CHARACTER) line
// in turn (SelectCharacterSet), and passes over every other header line. On return the current
// line is the first level-0 line after the header, or the input is at its end. A header without
// CHAR leaves the character set in force as it was. Throws std::out_of_range
// "Invalid GedCom file header" when the first line is not HEAD and std::runtime_error
// "Unrecognised character encoding in Gedcom file" for a CHAR value not listed above.
void ReadHeader(GedcomReader& reader);

}  // namespace tavorin
