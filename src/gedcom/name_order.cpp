/*
 * Sorts a batch of individuals by name and merges it into an existing name index. When collation
 * keys are available, each person's surname and given-names text is interned into two
 * DistinctTexts tables; SortBatch then either ranks those tables and sorts by the packed rank
 * pair, or stable-sorts with CompareNames. MergeInto chooses between a binary-search merge and a
 * merge that ranks the whole index together with the batch, then clears the batch and both tables,
 * so every round starts from fresh ids.
 */
#include "gedcom/name_order.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

#include "gedcom/family_tree.h"
#include "services/collation_keys.h"

namespace tavorin {

// Ids are dense and follow first appearance: a new text gets the current count as its id, and a
// repeated text gets its earlier id back. Only views are kept, so the names must outlive the
// table.
std::uint32_t NameOrder::DistinctTexts::IdOf(std::string_view text) {
    const auto [at, added] = ids_.try_emplace(text, static_cast<std::uint32_t>(texts_.size()));
    if (added) {
        texts_.push_back(text);
    }
    return at->second;
}

// All keys are appended to one string, addressed by spans and compared as bytes. The sorted ids
// get dense ranks that grow only where a key differs: keys "b", "a", "b" for ids 0, 1, 2 give
// ranks 1, 0, 1.
void NameOrder::DistinctTexts::Rank(ICollationKeys& keys) {
    std::string bytes;
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // offset and length in bytes
    spans.reserve(texts_.size());
    for (std::string_view text : texts_) {
        const std::size_t offset = bytes.size();
        keys.AppendCollationKey(text, bytes);
        spans.emplace_back(offset, bytes.size() - offset);
    }
    const auto key = [&](std::uint32_t id) {
        return std::string_view(bytes).substr(spans[id].first, spans[id].second);
    };
    std::vector<std::uint32_t> order(texts_.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
    ranks_.assign(texts_.size(), 0);
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && key(order[i]) != key(order[i - 1])) {
            ++rank;
        }
        ranks_[order[i]] = rank;
    }
}

// The dynamic_cast yields null when the window manager offers no collation keys, which sends every
// sort and merge down the pairwise CompareNames path.
NameOrder::NameOrder(IWindowManager& windowManager)
    : windowManager_(windowManager),
      collationKeys_(dynamic_cast<ICollationKeys*>(&windowManager)) {}

void NameOrder::Add(std::int64_t record, const Individual& person) {
    batch_.push_back(MakeEntry(record, person));
}

NameOrder::Entry NameOrder::MakeEntry(std::int64_t record, const Individual& person) {
    if (collationKeys_ == nullptr) {
        // Without keys the ids are never read, so zeros serve.
        return Entry{record, 0, 0};
    }
    return Entry{record, surnames_.IdOf(person.surname()), givenNames_.IdOf(person.givenNames())};
}

std::uint64_t NameOrder::RankOf(const Entry& entry) const {
    // Putting the surname rank in the high 32 bits makes one integer comparison order by surname
    // first: surname rank 2 with given rank 5 packs to 2·2^32+5, which still sorts below surname
    // rank 3 with given rank 0.
    return (std::uint64_t{surnames_.RankOf(entry.surname)} << 32) | givenNames_.RankOf(entry.given);
}

void NameOrder::SortBatch(const FamilyTree& tree) {
    if (collationKeys_ == nullptr) {
        // Stable: the batch arrives in record order, which equal names keep.
        std::stable_sort(batch_.begin(), batch_.end(), [&](const Entry& a, const Entry& b) {
            return CompareNames(*tree.GetIndividual(a.record), *tree.GetIndividual(b.record),
                                windowManager_) < 0;
        });
        return;
    }
    // Ranking covers every text interned so far, so ranks are valid only after these two calls.
    surnames_.Rank(*collationKeys_);
    givenNames_.Rank(*collationKeys_);
    // The place in the batch breaks ties, which keeps equal names in record order.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranked;
    ranked.reserve(batch_.size());
    for (std::size_t i = 0; i < batch_.size(); ++i) {
        ranked.emplace_back(RankOf(batch_[i]), i);
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<Entry> sorted;
    sorted.reserve(batch_.size());
    for (const auto& [rank, place] : ranked) {
        sorted.push_back(batch_[place]);
    }
    batch_.swap(sorted);
}

void NameOrder::MergeInto(std::vector<std::int64_t>& sorted, const FamilyTree& tree) {
    if (sorted.empty()) {
        SortBatch(tree);
        sorted.reserve(batch_.size());
        for (const Entry& entry : batch_) {
            sorted.push_back(entry.record);
        }
    } else if (!batch_.empty()) {
        // Placing a few newcomers by binary search costs fewer comparisons than keying the
        // whole existing index.
        std::size_t searches = batch_.size() * (std::bit_width(sorted.size()) + 1);
        if (collationKeys_ == nullptr || searches < sorted.size()) {
            SortBatch(tree);
            MergePairwise(sorted, tree);
        } else {
            MergeByKeys(sorted, tree);
        }
    }
    batch_.clear();
    // Fresh tables drop the views into this round's names, so ids and ranks from one round never
    // mix with the next.
    surnames_ = DistinctTexts();
    givenNames_ = DistinctTexts();
}

void NameOrder::MergePairwise(std::vector<std::int64_t>& sorted, const FamilyTree& tree) {
    std::vector<std::int64_t> merged;
    merged.reserve(sorted.size() + batch_.size());
    // Because the batch is sorted, each search starts where the previous newcomer went, so `from`
    // only moves forward and each existing entry is copied once.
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
    // The names already in the index join the ranking, so that both sides share one scale.
    std::vector<Entry> existing;
    existing.reserve(sorted.size());
    for (std::int64_t record : sorted) {
        // Interning the existing names before SortBatch ranks them on the same scale as the
        // newcomers; their order in `sorted` is taken as already matching rank order.
        existing.push_back(MakeEntry(record, *tree.GetIndividual(record)));
    }
    SortBatch(tree);
    std::vector<std::int64_t> merged;
    merged.reserve(sorted.size() + batch_.size());
    auto oldAt = existing.begin();
    for (const Entry& entry : batch_) {
        // Entries already in the index go first on equal names.
        const std::uint64_t rank = RankOf(entry);
        // Using <= rather than < places an existing entry before a newcomer of equal rank, as
        // upper_bound does on the pairwise path.
        while (oldAt != existing.end() && RankOf(*oldAt) <= rank) {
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
