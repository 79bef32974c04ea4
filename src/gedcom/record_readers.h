#pragma once

#include <cstdint>

namespace tavorin {

class FamilyTree;
class GedcomReader;

// The readers of INDI and FAM records. Each is called by the import with the reader on the
// record's level-0 line and the record's slot already filled, and returns with the reader on
// the next level-0 line or at the end of input. They map pointers through the tree's identifier
// maps of the file being read and fill empty slots they point to with placeholders. Neither
// raises an error of its own; unknown and unhandled sub-lines are passed over with their
// subtrees.

// Reads an INDI record into the individual in slot `record`: the first NAME into the name
// fields (further ones become name events), the event lines, FAMC links with their PEDI
// pedigree, and NOTE lines. A record with sub-lines then places the person among the children
// of each of its parent families by estimated birth year.
void ReadIndividual(FamilyTree& tree, std::int64_t record, GedcomReader& reader);

// Reads a FAM record into the family in slot `family`: events (an event line whose value is
// "N" is skipped), WIFE and HUSB (the last of each counts), CHIL for children whose records
// have not been read yet, and NOTE lines. A record with sub-lines then links each partner to
// the family by the family's year: the last marriage's year, else the year before the first
// dated child birth.
void ReadFamily(FamilyTree& tree, std::int64_t family, GedcomReader& reader);

}  // namespace tavorin
