#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/event_list.h"
#include "events/event_list_builder.h"
#include "events/note_holder.h"
#include "gedcom/year_links.h"
#include "services/window_manager_interface.h"

namespace tavorin {

// A family in which a person is husband or wife. Lists of these are ordered by year (see
// InsertByYear in gedcom/year_links.h).
struct SpouseFamilyLink {
    std::int64_t family = -1;
    int year = 0;
    bool yearKnown = false;
};

// A family in which a person is a child, with the pedigree code of gedcom/pedigree.h.
struct ParentFamilyLink {
    int pedigree = 0;
    std::int64_t family = -1;
};

// One person of the tree, read from an INDI record or made as an empty placeholder for a
// HUSB, WIFE or CHIL pointer whose record has not been read (yet). Individuals are owned by
// the FamilyTree and addressed by their record index; links to families are family indices.
//
// Everything but `sortPosition` is fixed once the import has ended; the export rewrites
// `sortPosition` on every run.
class Individual {
  public:
    Individual() = default;
    Individual(const Individual&) = delete;
    Individual& operator=(const Individual&) = delete;

    // The person's events in their display order, owned.
    EventList& events() { return events_; }
    const EventList& events() const { return events_; }
    // The person's own note (inline or a NOTE record).
    NoteHolder& note() { return note_; }
    const NoteHolder& note() const { return note_; }

    // The parts of the first NAME; the surname is upper-cased. All UTF-8, possibly empty.
    const std::string& givenNames() const { return givenNames_; }
    const std::string& surname() const { return surname_; }
    const std::string& suffix() const;
    // Asks the processor, without waiting, for the characters of the names, which live outside
    // the record when they are longer than the string's own buffer (a hint for a coming read).
    void PrefetchNames() const {
        __builtin_prefetch(givenNames_.data());
        __builtin_prefetch(surname_.data());
    }
    // The path of the GEDCOM file of the INDI record, as passed to Import; empty for a
    // placeholder that no INDI record filled.
    const std::string& sourceFile() const;
    // The INDI record's identifier as the reader holds it ("@I12" for @I12@).
    const std::string& gedcomId() const { return gedcomId_; }

    // The position in name order that the export assigned; 0 after import.
    std::uint64_t sortPosition() const { return sortPosition_; }
    void SetSortPosition(std::uint64_t position) { sortPosition_ = position; }

    // Families in which the person is a partner, ordered by the family's year.
    const std::vector<SpouseFamilyLink>& spouseFamilies() const { return spouseFamilies_; }
    // Families in which the person is a child: birth families first (latest added first), then
    // adoptive, foster and sealing links, each group in order of arrival.
    const std::vector<ParentFamilyLink>& parentFamilies() const { return parentFamilies_; }

    // Given names, then " " + surname when there is one, then " " + suffix when there is one;
    // "(Name Unknown)" when all three are empty. A surname without given names therefore
    // starts with a blank.
    std::string FullName() const;
    // FullName appended to `text`, for writers that reuse one buffer.
    void AppendFullName(std::string& text) const;

    // The birth year: the year of the principal birth event (EventList::FindBirth) when it has
    // one; otherwise the first event with a year, less that event kind's typical age unless
    // it is birth-like; unknown when no event has a year.
    EstimatedYear EstimateBirthYear() const;

    // True when the person's own note has text or an included event has a note with text.
    bool HasNotes() const;
    // The same with the include flags of `selection` (an export\'s own copy).
    bool HasNotes(const EventSelectionValues& selection) const;

    // True when the INDI record carries "1 RESN confidential" or "1 RESN privacy": the person
    // asked not to be published, whatever the dates say.
    bool restricted() const { return restricted_; }
    void SetRestricted(bool restricted) { restricted_ = restricted; }

    // Takes one NAME value apart into given names, surname (between the first and the last
    // "/", upper-cased with `windowManager`'s ToUpper) and suffix. The first NAME fills the
    // name fields; once any of them is set, a further NAME becomes a NameEvent with the text
    // given + " " + surname + " " + suffix.
    void ReadName(std::string_view value, IWindowManager& windowManager);
    // As above, while `staging` is building this person's events: a further NAME's event goes
    // there.
    void ReadName(std::string_view value, IWindowManager& windowManager, EventListBuilder& staging);

    // Links the person to family `family` as a child. When a link to that family exists it is
    // kept if `replace` is false and replaced otherwise. Birth links (pedigree 0) go to the
    // front; any other pedigree goes after every link with an equal or smaller pedigree.
    void AddParentFamily(std::int64_t family, int pedigree, bool replace);
    // Removes the link to `family` as a child, if there is one.
    void RemoveParentFamily(std::int64_t family);

    // Links the person to family `family` as a partner, in year order. A second link to the
    // same family is added like any other.
    void AddSpouseFamily(std::int64_t family, int year, bool known);

    // Sets where the INDI record came from. `sourceFile` is shared by every individual of one
    // file and must outlive this individual (the tree keeps the paths of its imports).
    void SetSource(const std::string* sourceFile, std::string_view gedcomId);

  private:
    // Fills the name fields from the first NAME; returns the NameEvent of a further one, null
    // otherwise.
    std::unique_ptr<GenEvent> TakeName(std::string_view value, IWindowManager& windowManager);

    EventList events_;
    NoteHolder note_;
    std::string givenNames_;
    std::string surname_;
    // Suffixes are rare: an individual without one pays a pointer, not a string.
    std::unique_ptr<std::string> suffix_;
    const std::string* sourceFile_ = nullptr;
    std::string gedcomId_;
    std::uint64_t sortPosition_ = 0;
    bool restricted_ = false;
    std::vector<SpouseFamilyLink> spouseFamilies_;
    std::vector<ParentFamilyLink> parentFamilies_;
};

// The name order of the tree: the window manager's CompareStrings of the surnames, and of the
// given names when the surnames compare equal. Negative, zero or positive.
int CompareNames(const Individual& a, const Individual& b, IWindowManager& windowManager);

}  // namespace tavorin
