/*
 * Keeps a family's children ordered by year and derives answers from them and from the family's
 * events. AddChild holds at most one link per child id and either ignores or replaces a repeat.
 * EstimateYear takes its year from the first child whose leading birth-kind events carry one.
 * HasNotes hands the shared note check one of two include tests.
 */
#include "gedcom/family.h"

#include <algorithm>

#include "events/event_kinds.h"
#include "gedcom/family_tree.h"
#include "gedcom/record_notes.h"

namespace tavorin {

void Family::AddChild(std::int64_t child, int year, bool known, int pedigree, bool replace) {
    auto existing = std::find_if(children_.begin(), children_.end(),
                                 [child](const ChildLink& l) { return l.child == child; });
    if (existing != children_.end()) {
        if (!replace) {
            return;
        }
        // Erasing and then reinserting lets the replacement move to the position its new year
        // calls for.
        children_.erase(existing);
    }
    InsertByYear(children_, ChildLink{child, year, known, pedigree});
}

EstimatedYear Family::EstimateYear(const FamilyTree& tree) const {
    EstimatedYear result;
    for (const ChildLink& link : children_) {
        const Individual* child = tree.GetIndividual(link.child);
        if (child == nullptr) {
            continue;
        }
        // Only the child's leading birth-like events count; the first other event ends the
        // search for this child.
        for (const GenEvent& event : child->events()) {
            if (!IsBirthKind(event.GetKind())) {
                break;
            }
            // GetYear writes result.year only on success, so a failed attempt leaves it unchanged.
            if (event.GetYear(result.year)) {
                result.known = true;
                return result;
            }
        }
    }
    return result;
}

bool Family::HasNotes() const {
    // This overload reads the program-wide include flags; the other one uses an export's own copy
    // of the flags.
    return RecordHasNotes(note_, events_, [](const GenEvent& event) { return event.IsIncluded(); });
}

bool Family::HasNotes(const EventSelectionValues& selection) const {
    return RecordHasNotes(note_, events_,
                          [&](const GenEvent& event) { return event.IsIncludedIn(selection); });
}

}  // namespace tavorin
