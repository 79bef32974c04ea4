#include "gedcom/name_order.h"

#include <algorithm>
#include <bit>

#include "gedcom/family_tree.h"
#include "services/collation_keys.h"

namespace tavorin {

NameOrder::NameOrder(IWindowManager& windowManager)
    : windowManager_(windowManager),
      collationKeys_(dynamic_cast<ICollationKeys*>(&windowManager)) {}

void NameOrder::Add(std::int64_t record, const Individual& person) {
    if (collationKeys_ == nullptr) {
        batch_.push_back(Entry{record, 0, 0, 0});
        return;
    }
    batch_.push_back(MakeEntry(record, person));
}

NameOrder::Entry NameOrder::MakeEntry(std::int64_t record, const Individual& person) {
    Entry entry{record, 0, keys_.size(), 0};
    // Each key carries its own terminator, so the pair orders by surname first.
    collationKeys_->AppendCollationKey(person.surname(), keys_);
    collationKeys_->AppendCollationKey(person.givenNames(), keys_);
    entry.keyLength = keys_.size() - entry.keyOffset;
    std::string_view key = KeyOf(entry);
    for (std::size_t i = 0; i < 8; ++i) {
        entry.prefix =
            (entry.prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    }
    return entry;
}

std::string_view NameOrder::KeyOf(const Entry& entry) const {
    return std::string_view(keys_).substr(entry.keyOffset, entry.keyLength);
}

bool NameOrder::KeyLess(const Entry& a, const Entry& b) const {
    if (a.prefix != b.prefix) {
        return a.prefix < b.prefix;
    }
    return KeyOf(a) < KeyOf(b);
}

void NameOrder::SortBatch(const FamilyTree& tree) {
    // Stable: the batch arrives in record order, which equal names keep.
    if (collationKeys_ != nullptr) {
        std::stable_sort(batch_.begin(), batch_.end(),
                         [this](const Entry& a, const Entry& b) { return KeyOf(a) < KeyOf(b); });
        return;
    }
    std::stable_sort(batch_.begin(), batch_.end(), [&](const Entry& a, const Entry& b) {
        return CompareNames(*tree.GetIndividual(a.record), *tree.GetIndividual(b.record),
                            windowManager_) < 0;
    });
}

void NameOrder::MergeInto(std::vector<std::int64_t>& sorted, const FamilyTree& tree) {
    SortBatch(tree);
    if (sorted.empty()) {
        sorted.reserve(batch_.size());
        for (const Entry& entry : batch_) {
            sorted.push_back(entry.record);
        }
    } else if (!batch_.empty()) {
        // Placing a few newcomers by binary search costs fewer comparisons than keying the
        // whole existing index.
        std::size_t searches = batch_.size() * (std::bit_width(sorted.size()) + 1);
        if (collationKeys_ == nullptr || searches < sorted.size()) {
            MergePairwise(sorted, tree);
        } else {
            MergeByKeys(sorted, tree);
        }
    }
    batch_.clear();
    keys_.clear();
}

void NameOrder::MergePairwise(std::vector<std::int64_t>& sorted, const FamilyTree& tree) {
    std::vector<std::int64_t> merged;
    merged.reserve(sorted.size() + batch_.size());
    auto from = sorted.begin();
    for (const Entry& entry : batch_) {
        const Individual& person = *tree.GetIndividual(entry.record);
        // After every entry whose name compares equal: the first that sorts after the newcomer.
        auto at = std::upper_bound(
            from, sorted.end(), person, [&](const Individual& newcomer, std::int64_t record) {
                return CompareNames(newcomer, *tree.GetIndividual(record), windowManager_) < 0;
            });
        merged.insert(merged.end(), from, at);
        merged.push_back(entry.record);
        from = at;
    }
    merged.insert(merged.end(), from, sorted.end());
    sorted.swap(merged);
}

void NameOrder::MergeByKeys(std::vector<std::int64_t>& sorted, const FamilyTree& tree) {
    std::vector<Entry> existing;
    existing.reserve(sorted.size());
    for (std::int64_t record : sorted) {
        existing.push_back(MakeEntry(record, *tree.GetIndividual(record)));
    }
    std::vector<std::int64_t> merged;
    merged.reserve(sorted.size() + batch_.size());
    auto oldAt = existing.begin();
    for (const Entry& entry : batch_) {
        // Entries already in the index go first on equal keys.
        while (oldAt != existing.end() && !KeyLess(entry, *oldAt)) {
            merged.push_back(oldAt->record);
            ++oldAt;
        }
        merged.push_back(entry.record);
    }
    for (; oldAt != existing.end(); ++oldAt) {
        merged.push_back(oldAt->record);
    }
    sorted.swap(merged);
}

}  // namespace tavorin
