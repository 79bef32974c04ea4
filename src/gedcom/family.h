#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "events/event_list.h"
#include "events/note_holder.h"
#include "gedcom/pedigree.h"
#include "gedcom/year_links.h"

namespace tavorin {

class FamilyTree;

// A child of a family. Lists of these are ordered by the child's estimated birth year.
struct ChildLink {
    std::int64_t child = -1;  // record index
    int year = 0;
    bool yearKnown = false;
    int pedigree = kPedigreeBirth;

    // " [Adopted]", " [Fostered]", " [Sealed]" or empty, after `pedigree`.
    std::string_view pedigreeLabel() const { return PedigreeLabel(pedigree); }
};

// One FAM record: a couple, its children and its events; or an empty placeholder made for a
// FAMC pointer whose record has not been read (yet). Families are owned by the FamilyTree and
// addressed by their family index; partners and children are record indices, -1 for none.
class Family {
  public:
    Family() = default;
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;

    // The family's events in their display order, owned.
    EventList& events() { return events_; }
    const EventList& events() const { return events_; }
    // The family's note, shown as relationship notes.
    NoteHolder& note() { return note_; }
    const NoteHolder& note() const { return note_; }

    // Record indices of the partners; -1 when none.
    std::int64_t wife() const { return wife_; }
    std::int64_t husband() const { return husband_; }
    void SetWife(std::int64_t record) { wife_ = record; }
    void SetHusband(std::int64_t record) { husband_ = record; }

    // The children, ordered by year; children without a known year at the end.
    const std::vector<ChildLink>& children() const { return children_; }

    // Adds child `child`. When a link to that child exists it is kept if `replace` is false and
    // replaced otherwise. A known year places the link after every child born in the same or an
    // earlier year; an unknown one appends it.
    void AddChild(std::int64_t child, int year, bool known, int pedigree, bool replace);

    // The birth year of the first child, in list order, whose leading birth-like events give a
    // year; unknown when none does. Include flags play no part.
    EstimatedYear EstimateYear(const FamilyTree& tree) const;

    // True when the family's own note has text or an included event has a note with text.
    bool HasNotes() const;
    // The same with the include flags of `selection` (an export\'s own copy).
    bool HasNotes(const EventSelectionValues& selection) const;

  private:
    EventList events_;
    NoteHolder note_;
    std::int64_t wife_ = -1;
    std::int64_t husband_ = -1;
    std::vector<ChildLink> children_;
};

}  // namespace tavorin
