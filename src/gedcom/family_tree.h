#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/event_list_builder.h"
#include "gedcom/family.h"
#include "gedcom/family_tree_interface.h"
#include "gedcom/id_map.h"
#include "gedcom/individual.h"

namespace tavorin {

class FamilyTree;
class GedcomReader;

// Writes the web site of a tree: what FamilyTree::Export forwards to. The site writer lives
// above the tree (WriteSite in src/html); whoever makes a tree that will be exported hands it in.
using SiteWriter = ExportResult (*)(FamilyTree& tree, const ExportOptions& options,
                                    IWindowManager& windowManager);

// The in-memory family tree: the individuals and families of every file imported so far and
// the name-ordered index the export walks. NOTE records live in the process-wide NoteTable;
// destroying the tree empties it, so only one tree may exist at a time.
//
// Individuals and families sit in slot tables indexed by record index and family index (two
// independent numberings from 0). A slot may be empty; every walk over
// 0..individualSlotCount()-1 or 0..familySlotCount()-1 must skip empty slots.
class FamilyTree final : public IFamilyTree {
  public:
    // A tree that exports through `siteWriter`; a tree made without one can import and be
    // read, and its Export throws std::logic_error.
    explicit FamilyTree(SiteWriter siteWriter = nullptr);
    FamilyTree(const FamilyTree&) = delete;
    FamilyTree& operator=(const FamilyTree&) = delete;
    // Empties the NoteTable, then destroys the index, the families and the individuals.
    ~FamilyTree() override;

    bool Import(std::string_view path, IWindowManager& windowManager,
                std::uint64_t sortedCountStart, IStringSetter& errorSink) override;
    std::uint64_t GetIndividualCount() const override { return individualCount_; }
    std::uint64_t GetFamilyCount() const override { return familyCount_; }
    // Forwards to the site writer the tree was made with.
    ExportResult Export(const ExportOptions& options, IWindowManager& windowManager) override;

    // Highest record index in use + 1.
    std::uint64_t individualSlotCount() const { return individualSlotCount_; }
    // Highest family index in use + 1.
    std::uint64_t familySlotCount() const { return familySlotCount_; }

    // The individual in slot `record`; null for an empty slot, -1 or an index out of range.
    Individual* GetIndividual(std::int64_t record);
    const Individual* GetIndividual(std::int64_t record) const;
    // The family in slot `family`; null for an empty slot, -1 or an index out of range.
    Family* GetFamily(std::int64_t family);
    const Family* GetFamily(std::int64_t family) const;
    // Asks the processor for the table entry of slot `record` without waiting for it, so that
    // a GetIndividual a little later finds it at hand. A hint: reads nothing, never faults.
    void PrefetchIndividualSlot(std::int64_t record) const {
        if (record >= 0 && static_cast<std::uint64_t>(record) < individuals_.size()) {
            __builtin_prefetch(&individuals_[static_cast<std::size_t>(record)]);
        }
    }
    // The same for the table entry of family slot `family`.
    void PrefetchFamilySlot(std::int64_t family) const {
        if (family >= 0 && static_cast<std::uint64_t>(family) < families_.size()) {
            __builtin_prefetch(&families_[static_cast<std::size_t>(family)]);
        }
    }
    // The children of family `family`; an empty list when there is no such family.
    const std::vector<ChildLink>& GetChildren(std::int64_t family) const;

    // Record indices of every individual, in name order (CompareNames); individuals whose names
    // compare equal keep the order in which they entered the index (file by file, by record
    // index). Placeholders made for pointers are included.
    const std::vector<std::int64_t>& sortedIndividuals() const { return sortedIndividuals_; }

    // For the record readers while an import runs.

    // The individual in slot `record`, creating an empty placeholder (and raising
    // individualSlotCount) when the slot is empty. Does not count it as an INDI individual.
    Individual& EnsureIndividual(std::int64_t record);
    // The family in slot `family`, creating an empty one when the slot is empty.
    Family& EnsureFamily(std::int64_t family);
    // True when slot `record` holds an individual.
    bool HasIndividual(std::int64_t record) const { return GetIndividual(record) != nullptr; }

    // The identifier maps of the file being imported. Only valid while Import runs.
    IdMap& individualIds() { return *individualIds_; }
    IdMap& familyIds() { return *familyIds_; }
    IdMap& noteIds() { return *noteIds_; }
    // The staging in which a record reader builds the event list of its record. Only valid
    // while Import runs.
    EventListBuilder& eventStaging() { return *eventStaging_; }

  private:
    void ReadRecords(GedcomReader& reader, IWindowManager& windowManager,
                     const std::string& sourceFile);
    // Lets go of the identifier maps and the event staging.
    void DropReadingState();
    void SortNewIndividuals(std::int64_t firstRecord, IWindowManager& windowManager,
                            std::uint64_t sortedCountStart);

    SiteWriter siteWriter_;
    std::uint64_t individualSlotCount_ = 0;
    std::uint64_t individualCount_ = 0;
    std::vector<std::unique_ptr<Individual>> individuals_;
    std::uint64_t familySlotCount_ = 0;
    std::uint64_t familyCount_ = 0;
    std::vector<std::unique_ptr<Family>> families_;
    std::unique_ptr<IdMap> familyIds_;
    std::unique_ptr<IdMap> individualIds_;
    std::unique_ptr<IdMap> noteIds_;
    std::unique_ptr<EventListBuilder> eventStaging_;
    std::vector<std::int64_t> sortedIndividuals_;
    // The path of every import, referred to by the individuals it made.
    std::deque<std::string> sourceFiles_;
};

}  // namespace tavorin
