#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/window_manager_interface.h"

namespace tavorin {

class FamilyTree;
class ICollationKeys;
class Individual;

// Puts the individuals of one import into the tree's name order (CompareNames: surname, then
// given names, by the window manager's CompareStrings).
//
// When the window manager also offers collation keys (ICollationKeys), each individual's key
// is built once and the sort compares bytes: the same order as pairwise CompareNames, without
// converting and collating both names on every one of the n log n comparisons. Otherwise the
// names are compared pairwise.
class NameOrder {
  public:
    explicit NameOrder(IWindowManager& windowManager);
    NameOrder(const NameOrder&) = delete;
    NameOrder& operator=(const NameOrder&) = delete;

    // Adds the individual in slot `record`. Add in ascending record order: individuals whose
    // names compare equal keep the order in which they were added.
    void Add(std::int64_t record, const Individual& person);

    // Merges the added individuals into `sorted` (record indices of `tree` already in name
    // order): each goes after every entry whose name compares equal to it. Empties the batch.
    void MergeInto(std::vector<std::int64_t>& sorted, const FamilyTree& tree);

  private:
    struct Entry {
        std::int64_t record;
        // The key's first eight bytes, zero-padded, read big-endian: most comparisons end
        // here, without touching the key bytes.
        std::uint64_t prefix;
        std::uint64_t keyOffset;
        std::uint64_t keyLength;
    };

    // Appends the name key of `person` to keys_ and returns its entry.
    Entry MakeEntry(std::int64_t record, const Individual& person);
    std::string_view KeyOf(const Entry& entry) const;
    // Bytewise order of the two keys.
    bool KeyLess(const Entry& a, const Entry& b) const;
    void SortBatch(const FamilyTree& tree);
    void MergePairwise(std::vector<std::int64_t>& sorted, const FamilyTree& tree);
    void MergeByKeys(std::vector<std::int64_t>& sorted, const FamilyTree& tree);

    IWindowManager& windowManager_;
    ICollationKeys* collationKeys_;
    std::string keys_;  // all keys of the batch, back to back
    std::vector<Entry> batch_;
};

}  // namespace tavorin
