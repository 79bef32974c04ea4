/*
 * Reads one FAM record into the tree's family of the given index, creating that family when its
 * slot is empty. Partners and children are turned from pointers into record indices, and
 * placeholders are made for individuals not read yet. Notes are parsed, and family events are
 * built into the family's event list through the tree's event staging. Once the record is read,
 * each partner named in it gets a spouse-family link carrying the family's year. That year is the
 * last marriage's year, or else one before the first child's estimated birth year.
 */
#include <memory>
#include <string>

#include "gedcom/event_reader.h"
#include "gedcom/family_tree.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/note_reader.h"
#include "gedcom/record_events.h"
#include "gedcom/record_readers.h"
#include "services/text_helpers.h"

namespace tavorin {

void ReadFamily(FamilyTree& tree, std::int64_t familyIndex, GedcomReader& reader) {
    Family& family = tree.EnsureFamily(familyIndex);
    EstimatedYear marriage;
    bool wifeRead = false;
    bool husbandRead = false;

    reader.Advance();
    if (!reader.AtEnd()) {
        if (reader.Level() == 0) {
            // The FAM line has no subordinate lines, so there are no partners to link.
            return;
        }
        std::string pointer;
        EventListBuilder& events = tree.eventStaging();
        events.Build(family.events(), [&] {
            do {
                TagCode tag = reader.Tag();
                if (tag == TagCode::kWife || tag == TagCode::kHusb) {
                    reader.ValueAsPointer(pointer);
                    std::int64_t partner = tree.individualIds().IndexOf(pointer);
                    // Makes an empty placeholder when the partner's INDI record comes later in the
                    // file.
                    tree.EnsureIndividual(partner);
                    if (tag == TagCode::kWife) {
                        family.SetWife(partner);
                        wifeRead = true;
                    } else {
                        family.SetHusband(partner);
                        husbandRead = true;
                    }
                    reader.SkipDeeperThan(1);
                } else if (tag == TagCode::kChil) {
                    reader.ValueAsPointer(pointer);
                    std::int64_t child = tree.individualIds().IndexOf(pointer);
                    // A child whose record was read already is linked by its own FAMC line only.
                    if (!tree.HasIndividual(child)) {
                        // The link gets birth pedigree and an unknown year, so AddChild appends it
                        // at the end of the children.
                        tree.EnsureIndividual(child).AddParentFamily(familyIndex, kPedigreeBirth,
                                                                     false);
                        family.AddChild(child, 0, false, kPedigreeBirth, false);
                    }
                    reader.SkipDeeperThan(1);
                } else if (tag == TagCode::kNote) {
                    ParseNote(family.note(), tree.noteIds(), reader);
                } else if (auto event = MakeFamilyEvent(tag, reader.Value())) {
                    if (EqualsIgnoreCase(reader.Value(), "N")) {
                        // "N" says the event did not happen.
                        reader.SkipDeeperThan(1);
                        // In a do-while, continue goes to the loop test, which sees the line after
                        // the skipped subtree.
                        continue;
                    }
                    ParseEvent(*event, tree.noteIds(), reader);
                    if (tag == TagCode::kMarr) {
                        // The last marriage decides the year, also when it has none.
                        marriage.known = event->GetYear(marriage.year);
                    }
                    events.Insert(std::move(event));
                } else {
                    // SOUR, OBJE, CHAN, REFN, events of persons and the rest.
                    reader.SkipDeeperThan(1);
                }
            } while (!reader.AtEnd() && reader.Level() != 0);
        });
    }

    // When no MARR gave a year, a first child born in 1850 gives 1849.
    EstimatedYear year = marriage;
    if (!year.known) {
        year = family.EstimateYear(tree);
        if (year.known) {
            year.year -= 1;
        }
    }
    // A second WIFE or HUSB line replaces the first, and only the last partner is linked here.
    if (wifeRead) {
        tree.EnsureIndividual(family.wife()).AddSpouseFamily(familyIndex, year.year, year.known);
    }
    if (husbandRead) {
        tree.EnsureIndividual(family.husband()).AddSpouseFamily(familyIndex, year.year, year.known);
    }
}

}  // namespace tavorin
