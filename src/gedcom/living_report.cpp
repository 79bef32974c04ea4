/*
 * Writes a tab-separated list of the individuals that `status` counts as living, one line per
 * person in the tree's sorted order, each built in one reused buffer.
 */
#include "gedcom/living_report.h"

#include <ostream>
#include <string>
#include <string_view>

#include "gedcom/family_tree.h"
#include "gedcom/individual.h"
#include "gedcom/living_status.h"

namespace tavorin {

namespace {

void AppendField(std::string_view text, std::string& line) {
    for (const char c : text) {
        // Blanking tabs and line breaks keeps each person on a single line with exactly four
        // fields.
        line += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    }
}

}  // namespace

void WriteLivingReport(const FamilyTree& tree, const LivingStatus& status, std::ostream& out) {
    out << "File\tIdentifier\tName\tRule\n";
    std::string line;
    for (const std::int64_t record : tree.sortedIndividuals()) {
        if (!status.IsLiving(record)) {
            continue;
        }
        // IsLiving is true only for slots that held an individual when the status was built, so
        // this relies on `status` coming from this same tree.
        const Individual& person = *tree.GetIndividual(record);
        line.clear();
        AppendField(person.sourceFile(), line);
        line += '\t';
        // A placeholder that no INDI record filled has no identifier of its own.
        if (!person.gedcomId().empty()) {
            AppendField(person.gedcomId(), line);
            line += '@';
        }
        line += '\t';
        AppendField(person.FullName(), line);
        line += '\t';
        line += DescribeLivingReason(status.ReasonOf(record));
        line += '\n';
        out << line;
    }
}

}  // namespace tavorin
