#include <memory>
#include <string>
#include <string_view>

#include "gedcom/event_reader.h"
#include "gedcom/family_tree.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/note_reader.h"
#include "gedcom/pedigree.h"
#include "gedcom/record_events.h"
#include "gedcom/record_readers.h"
#include "services/current_window_manager.h"
#include "services/text_helpers.h"

namespace tavorin {

namespace {

// RESN values that ask for the record to stay private; files write them in lower case, but a
// stray capital must not publish someone.
bool IsPrivacyRestriction(std::string_view value) {
    const std::string_view restriction = TrimBlanks(value);
    return EqualsIgnoreCase(restriction, "confidential") ||
           EqualsIgnoreCase(restriction, "privacy");
}

// Reads a FAMC line and its PEDI sub-line, and links the person to the family as a child.
void ReadParentFamily(FamilyTree& tree, Individual& person, GedcomReader& reader,
                      std::string& pointer) {
    reader.ValueAsPointer(pointer);
    std::int64_t family = tree.familyIds().IndexOf(pointer);
    int level = reader.Level();
    reader.Advance();
    int pedigree = kPedigreeBirth;
    // Levels are never negative, so Level() - 1 cannot overflow where level + 1 could (a
    // FAMC line may carry the largest level there is).
    while (!reader.AtEnd() && reader.Level() - 1 == level) {
        if (reader.Tag() == TagCode::kPedi) {
            // An unknown PEDI value leaves the pedigree as it was.
            if (int code = PedigreeFromValue(reader.Value()); code >= 0) {
                pedigree = code;
            }
        }
        reader.SkipSubtree();
    }
    tree.EnsureFamily(family);
    person.RemoveParentFamily(family);
    person.AddParentFamily(family, pedigree, true);
}

}  // namespace

void ReadIndividual(FamilyTree& tree, std::int64_t record, GedcomReader& reader) {
    Individual& person = tree.EnsureIndividual(record);
    reader.Advance();
    if (!reader.AtEnd()) {
        if (reader.Level() == 0) {
            return;
        }
        std::string pointer;
        IWindowManager& windowManager = CurrentWindowManager();
        EventListBuilder& events = tree.eventStaging();
        events.Build(person.events(), [&] {
            do {
                TagCode tag = reader.Tag();
                if (tag == TagCode::kName) {
                    person.ReadName(reader.Value(), windowManager, events);
                    // GIVN, SURN and the other parts under NAME are not read.
                    do {
                        reader.Advance();
                    } while (!reader.AtEnd() && reader.Level() > 1);
                } else if (tag == TagCode::kFamc) {
                    ReadParentFamily(tree, person, reader, pointer);
                } else if (tag == TagCode::kNote) {
                    ParseNote(person.note(), tree.noteIds(), reader);
                } else if (tag == TagCode::kResn) {
                    // "locked" only guards the record against editing; it is no wish for privacy.
                    if (IsPrivacyRestriction(reader.Value())) {
                        person.SetRestricted(true);
                    }
                    reader.SkipDeeperThan(1);
                } else if (auto event = MakeIndividualEvent(tag, reader.Value())) {
                    ParseEvent(*event, tree.noteIds(), reader);
                    events.Insert(std::move(event));
                } else {
                    // SEX, FAMS (spouse links come from the family records), SOUR and the rest.
                    reader.SkipDeeperThan(1);
                }
            } while (!reader.AtEnd() && reader.Level() != 0);
        });
    }

    // Now that the birth year can be estimated, place the person among the children of each
    // parent family; this also moves a child that a CHIL line appended without a year.
    if (person.parentFamilies().empty()) {
        return;
    }
    EstimatedYear birth = person.EstimateBirthYear();
    for (const ParentFamilyLink& link : person.parentFamilies()) {
        if (Family* family = tree.GetFamily(link.family)) {
            family->AddChild(record, birth.year, birth.known, link.pedigree, true);
        }
    }
}

}  // namespace tavorin
