#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/window_manager_interface.h"

namespace tavorin {

class FamilyTree;
class ICollationKeys;
class Individual;

// Puts the individuals of one import into the tree's name order (CompareNames: surname, then
// given names, by the window manager's CompareStrings).
//
// When the window manager also offers collation keys (ICollationKeys), each distinct surname
// and each distinct given-names text is keyed once and ranked by its key (texts with equal
// keys share a rank); individuals are then sorted by their pair of ranks. That is the order of
// pairwise CompareNames, without converting and collating names on every one of the n log n
// comparisons, and trees repeat their names a great deal. Otherwise the names are compared
// pairwise.
class NameOrder {
  public:
    explicit NameOrder(IWindowManager& windowManager);
    NameOrder(const NameOrder&) = delete;
    NameOrder& operator=(const NameOrder&) = delete;

    // Adds the individual in slot `record`. Add in ascending record order: individuals whose
    // names compare equal keep the order in which they were added. `person` must stay
    // unchanged until MergeInto.
    void Add(std::int64_t record, const Individual& person);

    // Merges the added individuals into `sorted` (record indices of `tree` already in name
    // order): each goes after every entry whose name compares equal to it. Empties the batch.
    void MergeInto(std::vector<std::int64_t>& sorted, const FamilyTree& tree);

  private:
    // The distinct texts of one name part, each with its rank in collation order once Rank
    // has run.
    class DistinctTexts {
      public:
        std::uint32_t IdOf(std::string_view text);
        // Ranks every text by its collation key; equal keys share a rank.
        void Rank(ICollationKeys& keys);
        std::uint32_t RankOf(std::uint32_t id) const { return ranks_[id]; }

      private:
        std::unordered_map<std::string_view, std::uint32_t> ids_;
        std::vector<std::string_view> texts_;  // by id; views of the individuals' names
        std::vector<std::uint32_t> ranks_;
    };

    struct Entry {
        std::int64_t record;
        std::uint32_t surname;  // text ids, when keyed
        std::uint32_t given;
    };

    Entry MakeEntry(std::int64_t record, const Individual& person);
    // Surname rank, then given-names rank, in one number.
    std::uint64_t RankOf(const Entry& entry) const;
    void SortBatch(const FamilyTree& tree);
    void MergePairwise(std::vector<std::int64_t>& sorted, const FamilyTree& tree);
    void MergeByKeys(std::vector<std::int64_t>& sorted, const FamilyTree& tree);

    IWindowManager& windowManager_;
    ICollationKeys* collationKeys_;
    DistinctTexts surnames_;
    DistinctTexts givenNames_;
    std::vector<Entry> batch_;
};

}  // namespace tavorin
