#include "gedcom/family_tree.h"

#include <exception>
#include <stdexcept>

#include "events/note_table.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/name_order.h"
#include "gedcom/note_reader.h"
#include "gedcom/record_readers.h"
#include "services/current_window_manager.h"

namespace tavorin {

namespace {

// Counter updates are throttled so that large files do not spend their time in the window.
constexpr std::uint64_t kIndividualCountStep = 500;
constexpr std::uint64_t kFamilyCountStep = 200;
constexpr std::uint64_t kSortedCountStep = 500;

template <typename Record>
Record* SlotAt(const std::vector<std::unique_ptr<Record>>& slots, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= slots.size()) {
        return nullptr;
    }
    return slots[static_cast<std::size_t>(index)].get();
}

// The record in slot `index`, made empty when the slot is; the table grows to index + 1 when
// shorter, and `slotCount` is raised to index + 1 when lower.
template <typename Record>
Record& EnsureSlot(std::vector<std::unique_ptr<Record>>& slots, std::uint64_t& slotCount,
                   std::int64_t index) {
    auto at = static_cast<std::size_t>(index);
    if (at >= slots.size()) {
        slots.resize(at + 1);
    }
    if (!slots[at]) {
        slots[at] = std::make_unique<Record>();
    }
    if (slotCount < at + 1) {
        slotCount = at + 1;
    }
    return *slots[at];
}

}  // namespace

FamilyTree::FamilyTree(SiteWriter siteWriter) : siteWriter_(siteWriter) {}

ExportResult FamilyTree::Export(const ExportOptions& options, IWindowManager& windowManager) {
    if (siteWriter_ == nullptr) {
        throw std::logic_error("This family tree was made without a site writer.");
    }
    return siteWriter_(*this, options, windowManager);
}

FamilyTree::~FamilyTree() {
    // The NOTE records belong to this tree's imports; the next tree numbers its own from 0.
    NoteTable::Clear();
}

Individual* FamilyTree::GetIndividual(std::int64_t record) {
    return SlotAt(individuals_, record);
}

const Individual* FamilyTree::GetIndividual(std::int64_t record) const {
    return SlotAt(individuals_, record);
}

Family* FamilyTree::GetFamily(std::int64_t family) {
    return SlotAt(families_, family);
}

const Family* FamilyTree::GetFamily(std::int64_t family) const {
    return SlotAt(families_, family);
}

const std::vector<ChildLink>& FamilyTree::GetChildren(std::int64_t family) const {
    static const std::vector<ChildLink> none;
    const Family* found = GetFamily(family);
    return found != nullptr ? found->children() : none;
}

Individual& FamilyTree::EnsureIndividual(std::int64_t record) {
    return EnsureSlot(individuals_, individualSlotCount_, record);
}

Family& FamilyTree::EnsureFamily(std::int64_t family) {
    return EnsureSlot(families_, familySlotCount_, family);
}

bool FamilyTree::Import(std::string_view path, IWindowManager& windowManager,
                        std::uint64_t sortedCountStart, IStringSetter& errorSink) {
    bool imported = false;
    try {
        SetCurrentWindowManager(windowManager);
        const std::string& sourceFile = sourceFiles_.emplace_back(path);
        auto firstRecord = static_cast<std::int64_t>(individualSlotCount_);
        {
            GedcomReader reader(sourceFile);
            noteIds_ = std::make_unique<IdMap>(NoteTable::GetNoteSlotCount());
            individualIds_ = std::make_unique<IdMap>(firstRecord);
            familyIds_ = std::make_unique<IdMap>(static_cast<std::int64_t>(familySlotCount_));
            eventStaging_ = std::make_unique<EventListBuilder>();
            ReadRecords(reader, windowManager, sourceFile);
        }
        // The maps and the file are done with once the records are read; let them go before
        // sorting needs memory of its own.
        DropReadingState();
        windowManager.SetIndividualCount(individualCount_);
        windowManager.SetFamilyCount(familyCount_);
        SortNewIndividuals(firstRecord, windowManager, sortedCountStart);
        imported = true;
    } catch (const std::exception& failure) {
        errorSink.SetString(failure.what());
    } catch (...) {
        errorSink.SetString("Unknown Exception");
    }
    // A failed import leaves a tree that the caller discards; its maps go as well.
    DropReadingState();
    return imported;
}

void FamilyTree::DropReadingState() {
    familyIds_.reset();
    individualIds_.reset();
    noteIds_.reset();
    eventStaging_.reset();
}

void FamilyTree::ReadRecords(GedcomReader& reader, IWindowManager& windowManager,
                             const std::string& sourceFile) {
    while (!reader.AtEnd()) {
        switch (reader.Tag()) {
            case TagCode::kIndi: {
                std::int64_t record = individualIds_->IndexOf(reader.Id());
                // A slot filled earlier (the same identifier twice, or a pointer from a family
                // read before) does not count again.
                if (!HasIndividual(record)) {
                    EnsureIndividual(record);
                    ++individualCount_;
                    if (individualCount_ % kIndividualCountStep == 0) {
                        windowManager.SetIndividualCount(individualCount_);
                    }
                }
                individuals_[static_cast<std::size_t>(record)]->SetSource(&sourceFile, reader.Id());
                ReadIndividual(*this, record, reader);
                break;
            }
            case TagCode::kFam: {
                std::int64_t family = familyIds_->IndexOf(reader.Id());
                EnsureFamily(family);
                // Every FAM record counts, also one whose identifier came before.
                ++familyCount_;
                if (familyCount_ % kFamilyCountStep == 0) {
                    windowManager.SetFamilyCount(familyCount_);
                }
                ReadFamily(*this, family, reader);
                break;
            }
            case TagCode::kNote:
                if (!reader.Id().empty()) {
                    ParseNoteRecord(NoteTable::Get(noteIds_->IndexOf(reader.Id())), reader);
                    break;
                }
                // A NOTE record without identifier cannot be referred to.
                reader.SkipSubtree();
                break;
            default:
                // SOUR, REPO, OBJE, SUBM and tags outside the table.
                reader.SkipSubtree();
                break;
        }
    }
}

void FamilyTree::SortNewIndividuals(std::int64_t firstRecord, IWindowManager& windowManager,
                                    std::uint64_t sortedCountStart) {
    NameOrder order(windowManager);
    std::uint64_t sorted = sortedCountStart;
    for (auto record = static_cast<std::uint64_t>(firstRecord); record < individualSlotCount_;
         ++record) {
        if (const Individual* person = individuals_[record].get()) {
            order.Add(static_cast<std::int64_t>(record), *person);
        }
        // Empty slots count too: the figure follows the slots walked.
        ++sorted;
        if (sorted % kSortedCountStep == 0 && sorted < individualCount_) {
            windowManager.SetSortedCount(sorted);
        }
    }
    order.MergeInto(sortedIndividuals_, *this);
    windowManager.SetSortedCount(individualCount_);
}

}  // namespace tavorin
