#pragma once

// A made-up family tree for whole-site tests, as the bytes of a UTF-8 GEDCOM file.

#include <string>

namespace tavorin::test {

// `individuals` people linked as a pedigree: the parents of person i are persons 2i and
// 2i + 1 (so ancestor charts run many generations deep and person 1 has the most
// descendants). Mixed in, by fixed rules: surnames with accented and plain initials of the
// same letter, with blanks and apostrophes, empty surnames and people without a name; names
// outside Latin-1; places with commas; births without a date; deaths or none; adopted and
// fostered children and second (adoptive) parent families; families without a wife, without
// any partner, without children; second marriages; notes on people, events and families,
// inline and as NOTE records, over several lines.
std::string MakeTestTree(int individuals);

}  // namespace tavorin::test
