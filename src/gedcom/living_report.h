#pragma once

#include <iosfwd>

namespace tavorin {

class FamilyTree;
class LivingStatus;

// Writes the living report: the line "File\tIdentifier\tName\tRule", then one line for every
// individual of `tree` that `status` counts as living, in name order: the GEDCOM file it came
// from, its identifier as the file writes it ("@I12@"), its full name and the rule that
// decided (DescribeLivingReason). Fields are separated by tabs; a tab or line break inside a
// field becomes a blank. The report is for the user's eyes and is never part of a site.
// Stream failures are left in the stream's state for the caller to check.
void WriteLivingReport(const FamilyTree& tree, const LivingStatus& status, std::ostream& out);

}  // namespace tavorin
